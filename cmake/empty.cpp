// The game library starts out empty; this keeps the target valid.
