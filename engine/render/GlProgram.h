#pragma once
// A linked shader program. Sources are written without a version line: the header for desktop
// GL 3.3 core or GLES 3 is put in front, so the same text serves both.

#include <epoxy/gl.h>

#include <string>

namespace engine::render {

class GlProgram {
public:
    GlProgram() = default;
    // Compiles and links; throws std::runtime_error with the driver's log on failure.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;

    GLuint Id() const { return m_id; }
    void Use() const { glUseProgram(m_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    GLuint m_id = 0;
};

}  // namespace engine::render
