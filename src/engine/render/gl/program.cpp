/*
 * Builds GL programs from two GLSL sources and sets their uniforms. The constructor compiles both
 * stages and links them, and throws with the driver's log when a step fails. Use then makes the
 * program current, and the Set overloads write to whichever program is current, with locations
 * from this object's own cache, so Use has to come first. A flag remembers that something was
 * compiled, so that ReleaseCompiler does nothing after frames without a compile.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include "engine/base/lifetime/per_run.h"
#include "engine/render/gl/api.h"

namespace engine::gl {
namespace {

PerRun<bool> compiled;

// Serves shaders and programs alike, as their query functions have the same signatures. A log
// longer than 2047 characters is cut.
void Check(GLuint id, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog) {
  GLint passed = 0;
  get(id, status, &passed);
  if (passed) return;
  std::array<char, 2048> log{};
  getLog(id, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("this machine's OpenGL ES refuses a shader: {}", log.data()));
}

Handle Compile(GLenum stage, std::string_view prelude, std::string_view body) {
  // GLSL wants the version directive before all else, so a prelude can hold defines but no version
  // of its own.
  const std::string source = fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
      "precision highp sampler2DShadow;\n{}\n{}",
      prelude, body);
  // Owned before the check, so that a throw still deletes the shader.
  Handle shader(glCreateShader(stage), glDeleteShader);
  const char* text = source.c_str();
  glShaderSource(shader.Id(), 1, &text, nullptr);
  glCompileShader(shader.Id());
  Check(shader.Id(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  return shader;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : handle_(glCreateProgram(), glDeleteProgram) {
  *compiled = true;
  const std::array shaders{Compile(GL_VERTEX_SHADER, prelude, vertex), Compile(GL_FRAGMENT_SHADER, prelude, fragment)};
  for (const Handle& shader : shaders) glAttachShader(handle_.Id(), shader.Id());
  glLinkProgram(handle_.Id());
  // A linked program needs its shaders no more, and an attached shader keeps what its compiler made.
  for (const Handle& shader : shaders) glDetachShader(handle_.Id(), shader.Id());
  // handle_ is a finished member by now, so a throw here still deletes the program.
  Check(handle_.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Use() const { glUseProgram(handle_.Id()); }

void Program::ReleaseCompiler() {
  if (std::exchange(*compiled, false)) glReleaseShaderCompiler();
}

void Program::Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(std::string_view name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }

void Program::Set(std::string_view name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }

void Program::Set(std::string_view name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }

void Program::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
  // An empty span has no first element to take an address from.
  if (!values.empty()) glUniform4fv(Location(name), values.size(), &values[0].x);
}

int Program::Location(std::string_view name) const {
  // A known name is found without building a string. A new one needs the copy, as GL wants a
  // terminating zero, which a view may lack. A name that the program lacks is stored as -1, a
  // location that glUniform ignores.
  if (const auto known = locations_.find(name); known != locations_.end()) return known->second;
  const std::string key(name);
  return locations_[key] = glGetUniformLocation(handle_.Id(), key.c_str());
}

}  // namespace engine::gl
