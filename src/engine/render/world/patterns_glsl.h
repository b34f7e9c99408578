#pragma once

namespace engine::glsl {

/// The start of a fragment shader: `Patterned` paints the pattern or motif whose name is defined.
inline constexpr const char* kPatterns = R"(
in vec3 world;
in vec4 color;
in vec2 uv;

uniform vec4 textureColor;

const vec3 kCream = vec3(1, .89, .73);

float Hash(vec2 p) {
  vec3 q = fract(p.xyx * .1031 + .37);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

// 0 below the threshold and 1 above it, blurred over a pixel.
float Edge(float value, float threshold) { return clamp((value - threshold) / (fwidth(value) * 1.5 + 1e-6) + .5, 0., 1.); }

// From 0 in the middle of each repeat to .5 at its ends.
float Zigzag(float x) { return abs(fract(x) - .5); }

// A sine of period 1, near enough.
float Wave(float x) { return smoothstep(0., .5, Zigzag(x)) * 2. - 1.; }

vec3 Patterned(vec3 base) {
#if defined(Planks)
  vec2 plank = vec2(0, world.z / .34);
  plank.x = world.x / 1.5 + Hash(vec2(floor(plank.y), 1));
  float luck = Hash(floor(plank));
  base *= mix(vec3(.9, .85, .8), vec3(1.04, 1.06, 1.1), luck);
  base *= 1. + .022 * Wave(world.z * 11. + Wave(world.x * .4 + luck * 5.) * .4);
  float toSeam = min((.5 - Zigzag(plank.y)) * .34, (.5 - Zigzag(plank.x)) * 1.5);
  return base * mix(vec3(.74, .62, .55), vec3(1), Edge(toSeam, .007));
#elif defined(Tiles)
  vec2 tile = world.xz / .46;
  vec3 face = mix(vec3(1), vec3(.444, .757, 1.145), mod(floor(tile.x) + floor(tile.y), 2.));
  float outside = length(max(abs(fract(tile) - .5) - .4, 0.));
  return base * mix(face, vec3(.758, .844, 1.035), Edge(outside, .082));
#elif defined(Wallpaper)
  float stripe = (world.x + world.z) / .4;
  base = mix(base, base * 1.13 + .05, Edge(Zigzag(stripe), .25));
  float toDot = length(vec2(Zigzag(stripe) * .4, Zigzag(world.y / .3 + floor(stripe) * .5) * .3));
  return mix(vec3(1, .96, .88), base, Edge(toDot, .024));
#elif defined(Wainscot)
  return base * mix(.8, 1., Edge(Zigzag((world.x + world.z) / .22), .035));
#elif defined(Rug)
  float radius = length(uv) * 1.57;
  base = mix(base, base * 1.22 + .04, Edge(Zigzag(radius / .42), .27) * step(radius, 1.1));
  base = mix(kCream, base, Edge(abs(radius - 1.2), .022));
  base = mix(kCream, base, Edge(length(vec2(Zigzag(atan(uv.y, uv.x) * 5.7296) * .235, radius - 1.35)), .042));
  return mix(base, kCream, Edge(radius, 1.49));
#elif defined(Stripes)
  return mix(base, textureColor.rgb, textureColor.a * Edge(Zigzag(uv.x + uv.y), .25));
#elif defined(Checks)
  return mix(base, textureColor.rgb, textureColor.a * abs(Edge(Zigzag(uv.x), .25) - Edge(Zigzag(uv.y), .25)));
#elif defined(Waves)
  float crest = Zigzag(uv.y + Wave(uv.x) * .08) + Wave(uv.x * .5 + floor(uv.y) * .37) * .06;
  return mix(base, textureColor.rgb, textureColor.a * (1. - Edge(crest, .04)));
#else
  return base;
#endif
}
)";

}  // namespace engine::glsl
