#pragma once

/// The one shader of the 3D picture. A variant defines the name of its pattern or motif, and TAPS: how often the
/// shadow map is sampled. Lit colours are linear, which here means the square of the written ones.
namespace engine::glsl {

inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 facing;
layout(location = 2) in vec4 written;
layout(location = 3) in vec4 finish;
layout(location = 4) in vec2 mapping;

uniform mat4 worldToClip, placement, normalPlacement, worldToShadow;
uniform vec4 tint, paint, textureMapping;
uniform vec3 toSun;
uniform float grey, glow, shadowBias;

out vec3 world, normal, surface, inShadowMap;
out vec4 color;
out vec2 uv;

invariant gl_Position;

void main() {
  vec4 placed = placement * vec4(position, 1);
  gl_Position = worldToClip * placed;
  world = placed.xyz;
  uv = mapping * textureMapping.xy + textureMapping.zw;
  color = vec4(mix(written.rgb, paint.rgb, paint.a), written.a) * tint;
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(.3, .55, .15))), grey);
#ifndef Unlit
  color.rgb *= color.rgb;
  normal = normalize(mat3(normalPlacement) * facing);
  surface = vec3(finish.xy, max(finish.z, glow));
  inShadowMap = (worldToShadow * vec4(world + (normal + toSun * .8) * shadowBias, 1)).xyz * .5 + .5;
#endif
})";

inline constexpr const char* kSurfacePatterns = R"(
in vec3 world, normal, surface, inShadowMap;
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

inline constexpr const char* kUnlitFragment = R"(
uniform sampler2D sprites;
uniform float covering;
out vec4 pixel;

void main() {
  pixel = vec4(Patterned(color.rgb), covering) * color.a;
#ifdef Sprites
  pixel *= texture(sprites, uv);
#endif
})";

inline constexpr const char* kLitFragment = R"(
uniform vec3 eye, toSun, sun, skyLight, groundLight;
uniform vec4 lampPlaces[4], lampColors[4], contactMapping;
uniform vec2 softness;
uniform float rim, covering;
uniform int lampCount;
uniform sampler2DShadow shadowMap;
uniform sampler2D contactMap;
out vec4 pixel;

float Sunlit() {
#if TAPS == 1
  return texture(shadowMap, inShadowMap);
#else
  float sum = 0.;
  for (int i = 0; i < TAPS; ++i) {
    float turn = float(i) * (TAPS == 4 ? 1.571 : 2.4) + .38;
    float reach = TAPS == 4 ? 1. : 2. * sqrt((float(i) + .5) / float(TAPS));
    sum += texture(shadowMap, inShadowMap + vec3(vec2(cos(turn), sin(turn)) * reach * softness, 0));
  }
  return sum / float(TAPS);
#endif
}

float Openness() {
#if defined(Planks) || defined(Tiles) || defined(Rug) || defined(ShadowCatcher)
  float hemmedIn = texture(contactMap, world.xz * contactMapping.xy + contactMapping.zw).r;
  return min(surface.x, 1. - hemmedIn * step(abs(world.y), .1));
#else
  return surface.x;
#endif
}

vec3 LampLight() {
  vec3 light = vec3(0);
  for (int i = 0; i < lampCount; ++i) {
    vec3 away = world - lampPlaces[i].xyz;
    float farness = dot(away, away) * lampPlaces[i].w;
    light += lampColors[i].rgb * max(1. - farness, 0.) / (1. + farness * 18.);
  }
  return light;
}

void main() {
  float sunlit = Sunlit(), open = Openness();
#ifdef ShadowCatcher
  pixel = vec4(.42, .25, .5, 1) * min((1. - sunlit) * .26 + (1. - open) * .5, 1.);
#else
  vec3 base = Patterned(color.rgb), n = normalize(normal), toEye = normalize(eye - world);
  float direct = clamp(dot(n, toSun) * .8 + .2, 0., 1.) * sunlit, head = max(dot(n, toEye), 0.);

  vec3 ambient = mix(groundLight, skyLight, n.y * .5 + .5) * (1. + vec3(.27, .27, .18) * head);
  vec3 light = ambient * mix(vec3(.42, .26, .42), vec3(1), open) + sun * direct * (.5 + .5 * open) + LampLight();
  vec3 lit = base * (light + vec3(.2, .085, .03) * rim * (1. - direct));

  float grazing = 1. - head;
  lit += (base * .6 + .4) * vec3(1, .93, .9) * (grazing * grazing * grazing * rim * (.55 + .45 * n.y) * open);
  float shine = max(dot(n, normalize(toSun + toEye)), 0.);
  for (int i = 0; i < 5; ++i) shine *= shine;
  lit = mix(lit + shine * surface.y * .38 * sunlit, base, surface.z);

  vec3 excess = max(lit - .8, 0.);
  pixel = vec4(sqrt(min(lit, .8) + excess / (1. + excess * 3.)), covering) * color.a;
#endif
})";

}  // namespace engine::glsl
