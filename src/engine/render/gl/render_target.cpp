/*
 * Builds framebuffers for drawing off screen and moves their pixels out again. The constructor
 * attaches a texture or multisampled buffers according to the kind. A Scope redirects the draw
 * binding, viewport and state and puts the earlier ones back when it dies, so scopes must end in
 * the reverse of their order. CopyOut and Read touch the read binding alone, which they leave at
 * 0, so the target being drawn to stays bound.
 */
#include "engine/render/gl/render_target.h"

#include <fmt/format.h>

#include "engine/render/gl/api.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3 has these.

// Attaches to the framebuffer that is bound for drawing, so a Scope on the target must be alive.
// With 0 samples the storage is single-sampled.
Handle AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  Handle buffer = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

}  // namespace

RenderTarget::Scope::Scope(const RenderTarget& target) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_.data());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer_.Id());
  glViewport(0, 0, target.size_.x, target.size_.y);
  // state_ took its copy of the earlier state before this body ran, so the defaults applied here
  // do not overwrite it.
  State().Apply();
}

RenderTarget::Scope::~Scope() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  state_.Apply();
}

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind)
    : size_(size), kind_(kind), framebuffer_(Make<glGenFramebuffers, glDeleteFramebuffers>()) {
  // Needs just size_ and framebuffer_, which are set by now, and restores the earlier binding even
  // if the check below throws.
  const Scope scope(*this);
  const int samples = kind == Kind::Multisampled ? kSamples : 0;
  if (kind == Kind::Multisampled) {
    buffers_.push_back(AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples));
  } else {
    const bool isShadow = kind == Kind::Shadow;
    texture_.emplace(size, isShadow ? Texture::Format::Shadow : Texture::Format::Rgba);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, isShadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_->Id(), 0);
  }
  if (kind == Kind::Deep || kind == Kind::Multisampled) {
    buffers_.push_back(AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples));
  }
  if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("this machine's OpenGL ES cannot draw a picture of {}x{}", size.x, size.y));
  }
}

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& target, glm::ivec2 size, Kind kind) {
  // A change of size or kind destroys the old target first, so references from an earlier Fit are
  // then dead.
  if (!target || target->size_ != size || target->kind_ != kind) target.emplace(size, kind);
  return *target;
}

void RenderTarget::CopyOut(const PixelRect& area, glm::ivec2 to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  // The current scissor cuts the copy too. From a multisampled target this blit merges the
  // samples, and ES 3 then demands equal rectangles on both sides, so `to` must be the area's own
  // corner.
  glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, to.x, to.y, to.x + area.width,
                    to.y + area.height, kind_ == Kind::Shadow ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

Image RenderTarget::Read() const {
  Image image(size_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  // For kinds with a colour texture: glReadPixels refuses a multisampled framebuffer. GL delivers
  // the bottom row first, hence the flip.
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, &image.At({0, 0}));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  image.FlipRows();
  return image;
}

}  // namespace engine::gl
