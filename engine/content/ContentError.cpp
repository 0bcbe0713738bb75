/*
 * Joins file, object and problem into the one-line message that what() returns, with the object
 * part left out when its path is empty.
 */
#include "engine/content/ContentError.h"

namespace engine {

namespace {
std::string Compose(const std::string& file, const std::string& objectPath, const std::string& problem) {
    std::string line = file + ": ";
    if (!objectPath.empty()) line += "object \"" + objectPath + "\": ";
    return line + problem;
}
}  // namespace

// The base class is initialised first, so Compose reads the strings before they are moved.
ContentError::ContentError(std::string file, std::string objectPath, std::string problem)
    : std::runtime_error(Compose(file, objectPath, problem)),
      m_file(std::move(file)),
      m_objectPath(std::move(objectPath)),
      m_problem(std::move(problem)) {}

void ContentReport::Fail(const std::string& problem) const {
    throw ContentError(m_file, m_objectPath, problem);
}

}  // namespace engine
