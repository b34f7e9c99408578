#pragma once

#include <utility>

#include "engine/model/mesh.h"
#include "engine/render/material.h"

namespace engine::glsl {

/// The start of a fragment shader, before its `Patterned`: what the patterns and motifs read and call on.
inline constexpr const char* kPatternTools = R"(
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

// How far it is to the one spot in each unit square, and a number of that spot's own.
vec2 Scatter(vec2 p) {
  float luck = Hash(floor(p));
  return vec2(length(fract(p) - .3 - .4 * vec2(luck, fract(luck * 17.))), fract(luck * 91.));
}

// Blocks of that size in staggered rows, each of its own shade, with joints of another colour.
vec3 Bond(vec3 base, vec3 joint, vec2 at, vec2 size, float corner) {
  vec2 block = at / size;
  block.x += floor(block.y) * .5;
  float outside = length(max((abs(fract(block) - .5) - .5) * size + corner + .012, 0.));
  return base * mix(mix(vec3(.9, .87, .9), vec3(1.06), Hash(floor(block))), joint, Edge(outside, corner));
}
)";

/// How each pattern paints: statements that return what `base`, the tinted colour, shows as.
inline constexpr std::pair<Pattern, const char*> kPatternBodies[] = {
    {Pattern::Planks, R"(
  vec2 plank = vec2(0, world.z / .34);
  plank.x = world.x / 1.5 + Hash(vec2(floor(plank.y), 1));
  float luck = Hash(floor(plank));
  base *= mix(vec3(.9, .85, .8), vec3(1.04, 1.06, 1.1), luck);
  base *= 1. + .022 * Wave(world.z * 11. + Wave(world.x * .4 + luck * 5.) * .4);
  float toSeam = min((.5 - Zigzag(plank.y)) * .34, (.5 - Zigzag(plank.x)) * 1.5);
  return base * mix(vec3(.74, .62, .55), vec3(1), Edge(toSeam, .007));)"},
    {Pattern::Tiles, R"(
  vec2 tile = world.xz / .46;
  vec3 face = mix(vec3(1), vec3(.444, .757, 1.145), mod(floor(tile.x) + floor(tile.y), 2.));
  float outside = length(max(abs(fract(tile) - .5) - .4, 0.));
  return base * mix(face, vec3(.758, .844, 1.035), Edge(outside, .082));)"},
    {Pattern::Parquet, R"(
  vec2 square = world.xz / .7;
  float across = mod(floor(square.x) + floor(square.y), 2.), slat = mix(square.x, square.y, across) * 3.;
  base *= mix(vec3(.9, .86, .82), vec3(1.05), Hash(floor(square) + floor(slat) * 7.) * .6 + across * .4);
  vec2 toSeam = (.5 - abs(fract(square * mix(vec2(3, 1), vec2(1, 3), across)) - .5)) * mix(vec2(.23, .7), vec2(.7, .23), across);
  return base * mix(vec3(.78, .68, .62), vec3(1), Edge(min(toSeam.x, toSeam.y), .006));)"},
    {Pattern::Checker, R"(
  vec2 tile = world.xz / .5;
  vec3 face = mix(base, mix(base, vec3(1, .95, .86), .6), mod(floor(tile.x) + floor(tile.y), 2.));
  return mix(face, base * .86, Edge(length(max(abs(fract(tile) - .5) - .41, 0.)), .075));)"},
    {Pattern::Carpet, R"(
  vec2 lattice = vec2(Zigzag((world.x + world.z) / .9), Zigzag((world.x - world.z) / .9));
  base *= mix(1., .92, Edge(max(lattice.x, lattice.y), .47));
  return mix(base * 1.12 + .07, base, Edge(length(lattice), .085));)"},
    {Pattern::Paving, R"(
  return Bond(base, vec3(.72, .66, .74), world.xz, vec2(.7, .5), .07);)"},
    {Pattern::Sand, R"(
  vec2 grain = Scatter(world.xz * 3.5);
  base *= 1. + .035 * Wave(world.z * 1.1 + Wave(world.x * .33) * .22 + world.x * .2);
  return base * mix(mix(vec3(.86, .83, .86), vec3(1.14), step(.5, grain.y)), vec3(1), Edge(grain.x, .07));)"},
    {Pattern::Grass, R"(
  vec2 tuft = Scatter(world.xz * vec2(4.4, 2.6)), daisy = Scatter(world.xz * 1.1 + 40.);
  base *= mix(vec3(.9, .94, .95), vec3(1.08, 1.04, .98), smoothstep(.23, .27, Zigzag(world.x / 2. + .25)));
  base *= mix(mix(vec3(.76, .86, .86), vec3(1.24, 1.12, 1.), step(.55, tuft.y)), vec3(1), Edge(tuft.x, .1));
  return mix(mix(vec3(1, .7, .1), vec3(1), Edge(daisy.x, .018)), base, max(Edge(daisy.x, .046), step(.4, daisy.y)));)"},
    {Pattern::Leaves, R"(
  vec2 leaf = Scatter(vec2(world.x + world.z * .45, world.y + world.z * .9) * 6.);
  return base * mix(mix(vec3(.76, .86, .9), vec3(1.4, 1.22, 1.), step(.45, leaf.y)), vec3(1), Edge(leaf.x, .27));)"},
    {Pattern::Bricks, R"(
  return Bond(base, vec3(1.16, 1.2, 1.22), vec2(world.x + world.z, world.y), vec2(.42, .215), .025);)"},
    {Pattern::Diamonds, R"(
  float fromMiddle = Zigzag((world.x + world.z) / .4) + Zigzag(world.y / .56);
  return mix(vec3(1, .96, .88), mix(base, base * 1.13 + .05, Edge(fromMiddle, .5)), Edge(fromMiddle, .09));)"},
    {Pattern::Spots, R"(
  float row = world.y / .3;
  float toSpot = length(vec2(Zigzag((world.x + world.z) / .44 + floor(row) * .5) * .44, Zigzag(row) * .3));
  return mix(mix(base, vec3(1, .96, .88), .6), base, Edge(toSpot, .07));)"},
    {Pattern::Wallpaper, R"(
  float stripe = (world.x + world.z) / .4;
  base = mix(base, base * 1.13 + .05, Edge(Zigzag(stripe), .25));
  float toDot = length(vec2(Zigzag(stripe) * .4, Zigzag(world.y / .3 + floor(stripe) * .5) * .3));
  return mix(vec3(1, .96, .88), base, Edge(toDot, .024));)"},
    {Pattern::Wainscot, R"(
  return base * mix(.8, 1., Edge(Zigzag((world.x + world.z) / .22), .035));)"},
    {Pattern::Rug, R"(
  float radius = length(uv) * 1.57;
  base = mix(base, base * 1.22 + .04, Edge(Zigzag(radius / .42), .27) * step(radius, 1.1));
  base = mix(kCream, base, Edge(abs(radius - 1.2), .022));
  base = mix(kCream, base, Edge(length(vec2(Zigzag(atan(uv.y, uv.x) * 5.7296) * .235, radius - 1.35)), .042));
  return mix(base, kCream, Edge(radius, 1.49));)"},
};

/// The same for each motif, which also has `uv` and `textureColor`.
inline constexpr std::pair<Motif, const char*> kMotifBodies[] = {
    {Motif::Stripes, R"(
  return mix(base, textureColor.rgb, textureColor.a * Edge(Zigzag(uv.x + uv.y), .25));)"},
    {Motif::Checks, R"(
  return mix(base, textureColor.rgb, textureColor.a * abs(Edge(Zigzag(uv.x), .25) - Edge(Zigzag(uv.y), .25)));)"},
    {Motif::Waves, R"(
  float crest = Zigzag(uv.y + Wave(uv.x) * .08) + Wave(uv.x * .5 + floor(uv.y) * .37) * .06;
  return mix(base, textureColor.rgb, textureColor.a * (1. - Edge(crest, .04)));)"},
};

}  // namespace engine::glsl
