#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

// Checks the level designers ran in their editor scenes, run over the shipped content instead.
class EditorContentCheck {
public:
    // Every map file under maps/ (*.tmx) must read as a map and carry the room birth points "event/birth0" to
    // "event/birth5": the hero's entries (0 and the four doors) and the first enemy spawn a room relies on.
    static std::vector<std::string> MapBirthPoints(const std::filesystem::path &maps);

    // Every template under resources (*.json, templates and scenes) must read as JSON, and every part that a
    // component names by path must be inside the template: a path whose first step is a child of the
    // component's object has to lead all the way down, so a copy of the template points at its own parts.
    static std::vector<std::string> TemplateReferences(const std::filesystem::path &resources);
};

} // namespace contentcheck
