#pragma once
// Bad content stops the load with one line naming the file, the object and the problem:
//   content/templates/Tree.json: object "Tree/Pieces": field "m_pieces" lists 3 pieces, the health needs 4
// Every content failure (syntax, unknown names, wrong types, dangling references, a component's
// own checks) is this one exception type, so the program can report it and exit.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    // `objectPath` may be empty for problems of the file as a whole.
    ContentError(std::string file, std::string objectPath, std::string problem);

    const std::string& File() const { return m_file; }
    const std::string& ObjectPath() const { return m_objectPath; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_file;
    std::string m_objectPath;
    std::string m_problem;
};

// Handed to Component::Validate once a tree's fields and references are bound. A failed check
// throws a ContentError naming the file and the component's object.
class ContentReport {
public:
    ContentReport(std::string file, std::string objectPath)
        : m_file(std::move(file)), m_objectPath(std::move(objectPath)) {}

    // Stops the load with `problem` (e.g. `field "m_pieces" lists 3 pieces, the health needs 4`).
    [[noreturn]] void Fail(const std::string& problem) const;
    void Require(bool condition, const std::string& problem) const {
        if (!condition) Fail(problem);
    }
    const std::string& File() const { return m_file; }
    const std::string& ObjectPath() const { return m_objectPath; }

private:
    std::string m_file;
    std::string m_objectPath;
};

}  // namespace engine
