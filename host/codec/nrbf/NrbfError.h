#pragma once
#include <stdexcept>
#include <string>

namespace host::nrbf {

// Everything that goes wrong reading, writing or mapping a stream: the message says what and where.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace host::nrbf
