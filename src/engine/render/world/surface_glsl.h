/*
 * Holds the GLSL text from which surface programs are put together: a lighting block, one vertex
 * stage, and a fragment stage each for unlit and lit things. LightAt gathers the light at a point,
 * Shown applies it to a base colour, and Develop turns the result back into a written colour. The
 * vertex stage squares colours for lit variants and may do the lighting itself; the lit fragment
 * stage then adds the shadow and contact maps. Neither fragment text declares `color` or
 * `Patterned`, so what goes before it must.
 */
#pragma once

/// The one shader of the 3D picture. A variant defines how it paints (None, Floor for the patterns of floors, Sprites
/// or ShadowCatcher, or nothing for the other patterns and the motifs), TAPS (how often the shadow map is sampled), and
/// how it is lit: Unlit, PerPixel or PerVertex. A software rasteriser runs a fragment shader
/// dozens of times for the tiniest triangle, so a level is lit at its vertices. Lit colours are linear, which here
/// means the square of the written ones.
namespace engine::glsl {

/// Goes before both stages.
inline constexpr const char* kLight = R"(
uniform vec3 eye, toSun, sun, skyLight, groundLight;
uniform vec4 lampPlaces[4], lampColors[4];
uniform int lampCount;
uniform float rim;

const vec3 kOccluded = vec3(.42, .26, .42);

// A surface shows base * (ambient + direct * sunlit) + sheen + shine * sunlit.
struct Light {
  vec3 ambient, direct;
  float sheen, shine;
};

vec3 LampLight(vec3 at, vec4 place, vec4 color) {
  vec3 away = at - place.xyz;
  float farness = dot(away, away) * place.w;
  return color.rgb * (max(1. - farness, 0.) / (1. + farness * 18.));
}

// `finish` holds openness, gloss and glow.
Light LightAt(vec3 at, vec3 n, vec3 finish) {
  vec3 toEye = normalize(eye - at), warmth = vec3(.2, .085, .03) * rim;
  float open = finish.x, dull = 1. - finish.z, head = max(dot(n, toEye), 0.), grazing = 1. - head;

  vec3 ambient = mix(groundLight, skyLight, n.y * .5 + .5) * (1. + vec3(.27, .27, .18) * head);
  ambient = ambient * mix(kOccluded, vec3(1), open) + warmth;
  // A loop that the compiler keeps: unrolled for four lamps, a program lit pixel by pixel took 50 ms longer to build.
  for (int i = 0; i < lampCount; ++i) ambient += LampLight(at, lampPlaces[i], lampColors[i]);
  vec3 direct = (sun * (.5 + .5 * open) - warmth) * clamp(dot(n, toSun) * .8 + .2, 0., 1.);

  float sheen = grazing * grazing * grazing * rim * (.55 + .45 * n.y) * open;
  float shine = pow(max(dot(n, normalize(toSun + toEye)), 1e-3), 32.) * finish.y * .38;
  return Light(ambient * dull + finish.z, direct * dull, sheen * dull, shine * dull);
}

// Rolls off the highlights, and gives a written colour.
vec3 Develop(vec3 lit) {
  vec3 excess = max(lit - .8, 0.);
  return sqrt(clamp(lit, 0., .8) + excess / (1. + excess * 3.));
}

vec3 Shown(vec3 base, Light light, float sunlit) {
  vec3 sheen = (base * .6 + .4) * vec3(1, .93, .9) * light.sheen;
  return Develop(base * (light.ambient + light.direct * sunlit) + sheen + light.shine * sunlit);
}
)";

// `invariant` makes programs built from this text agree exactly on a position computed from the
// same inputs. A written .5 is squared to .25, which Develop turns back into .5. The shadow lookup
// is shifted along the normal and towards the sun, lest a surface shade itself. Under PerVertex,
// None stores the finished shaded colour and what the sun adds to it, so a pixel needs one
// multiply and add. Other paintings keep ambient and direct light apart, as their pattern is known
// only at the pixel; they go without sheen and shine.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 facing;
layout(location = 2) in vec4 written;
layout(location = 3) in vec4 finish;
layout(location = 4) in vec2 mapping;

uniform mat4 worldToClip, placement, normalPlacement, worldToShadow;
uniform vec4 tint, paint, textureMapping;
uniform float grey, glow, shadowBias;

out vec3 world, normal, surface, inShadowMap, inShade, inSun;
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
#ifdef PerVertex
  Light light = LightAt(world, normal, surface);
#ifdef None
  inShade = Shown(color.rgb, light, 0.);
  inSun = Shown(color.rgb, light, 1.) - inShade;
#else
  inShade = light.ambient;
  inSun = light.direct;
#endif
#endif
})";

// Colours are not squared under Unlit, so none needs developing here. The pixel is multiplied by
// its alpha. Where blending adds it to what lies behind times one minus its alpha, `covering` 1
// covers and 0 purely adds light: at a colour alpha of .5, the written alpha is .5 or 0.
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

// Up to four taps lie evenly on a ring of radius TAPS / 4; more follow a spiral, which for 16 runs
// from about .35 to 1.97 times `softness`. HemmedIn counts within .1 of height 0, so a raised
// floor gets no contact shade. The shadow catcher darkens by at most .26 for lost sun plus .5 for
// contact. PerPixel is tested before None, so plain things close up are lit at the pixel as well.
inline constexpr const char* kLitFragment = R"(
in vec3 normal, surface, inShadowMap, inShade, inSun;
uniform vec4 contactMapping;
uniform vec2 softness;
uniform float covering;
uniform sampler2DShadow shadowMap;
uniform sampler2D contactMap;
out vec4 pixel;

float Sunlit() {
#if TAPS == 1
  return texture(shadowMap, inShadowMap);
#else
  float sum = 0.;
  for (int i = 0; i < TAPS; ++i) {
    float turn = float(i) * (TAPS <= 4 ? 6.283 / float(TAPS) : 2.4) + .38;
    float reach = TAPS <= 4 ? float(TAPS) / 4. : 2. * sqrt((float(i) + .5) / float(TAPS));
    sum += texture(shadowMap, inShadowMap + vec3(vec2(cos(turn), sin(turn)) * reach * softness, 0));
  }
  return sum / float(TAPS);
#endif
}

float HemmedIn() {
#if defined(Floor) || defined(ShadowCatcher)
  return texture(contactMap, world.xz * contactMapping.xy + contactMapping.zw).r * step(abs(world.y), .1);
#else
  return 0.;
#endif
}

void main() {
  float sunlit = Sunlit(), hemmedIn = HemmedIn();
#if defined(ShadowCatcher)
  pixel = vec4(.42, .25, .5, 1) * min((1. - sunlit) * .26 + hemmedIn * .5, 1.);
#else
#if defined(PerPixel)
  Light light = LightAt(world, normalize(normal), surface * vec3(1. - hemmedIn, 1, 1));
  vec3 shown = Shown(Patterned(color.rgb), light, sunlit);
#elif defined(None)
  vec3 shown = inShade + inSun * sunlit;
#else
  vec3 light = inShade * mix(vec3(1), kOccluded, hemmedIn) + inSun * (sunlit * (1. - .5 * hemmedIn));
  vec3 shown = Develop(Patterned(color.rgb) * light);
#endif
  pixel = vec4(shown, covering) * color.a;
#endif
})";

}  // namespace engine::glsl
