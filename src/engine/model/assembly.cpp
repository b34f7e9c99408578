/*
 * Joins placed pieces into one mesh in two passes. The first drops tiny occluders and gathers the
 * bounds, from which the reach of the occlusion follows; the second cuts each piece's hidden
 * triangles, appends the rest and darkens what it has just appended. Pieces are sorted by finish
 * beforehand, so that those drawn alike share a section.
 */
#include "engine/model/assembly.h"

#include <algorithm>
#include <limits>

#include "engine/model/occlusion.h"

namespace engine {
namespace {

constexpr float kSmallestOccluder = 0.045f;
// A vertex that is wholly shut in keeps 0.38 of its occlusion value.
constexpr float kOcclusionStrength = 0.62f;

void DropTriangles(Piece& piece, const std::vector<char>& hidden) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < piece.indices.size(); i += 3) {
    const std::uint32_t* corners = &piece.indices[i];
    // A triangle goes only if one other piece covers all three corners. `kept` never passes `i`,
    // so the list is packed in place.
    if (hidden[corners[0]] && hidden[corners[1]] && hidden[corners[2]]) continue;
    for (int corner = 0; corner < 3; ++corner) piece.indices[kept++] = corners[corner];
  }
  piece.indices.resize(kept);
}

/// A piece only hides those that move with it.
void DropHiddenTriangles(PlacedPiece& piece, const std::vector<PlacedPiece>& all) {
  std::vector<char> hidden(piece.vertices.size());
  for (const PlacedPiece& other : all) {
    if (&other == &piece || !other.hides || !other.bounds.Overlaps(piece.bounds)) continue;
    if (other.vertices[0].joints != piece.vertices[0].joints) continue;
    std::ranges::transform(piece.vertices, hidden.begin(), [&](const Vertex& vertex) {
      return other.bounds.Contains(vertex.position) && other.hides(other.toLocal * Vec4(vertex.position, 1));
    });
    DropTriangles(piece, hidden);
  }
}

/// Adds the vertices that its triangles use, and gives them.
std::span<Vertex> Append(Mesh& mesh, const PlacedPiece& piece) {
  if (piece.indices.empty()) return {};
  if (mesh.sections.empty() || mesh.sections.back().pattern != piece.finish.pattern ||
      mesh.sections.back().castsShadow != piece.finish.shadow) {
    mesh.sections.push_back(
        {static_cast<std::uint32_t>(mesh.indices.size()), 0, piece.finish.pattern, piece.finish.shadow});
  }
  mesh.sections.back().indexCount += piece.indices.size();

  constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
  const std::size_t first = mesh.vertices.size();
  std::vector<std::uint32_t> renumbered(piece.vertices.size(), kUnused);
  // Vertices are copied at their first use, so those that only dropped triangles used stay behind.
  // With 10 in the mesh, indices 4, 2, 2 become 10, 11, 11.
  for (const std::uint32_t index : piece.indices) {
    if (renumbered[index] == kUnused) {
      renumbered[index] = mesh.vertices.size();
      mesh.vertices.push_back(piece.vertices[index]);
    }
    mesh.indices.push_back(renumbered[index]);
  }
  // The span holds only until the mesh's vertices grow again, so Assemble uses it at once.
  return std::span(mesh.vertices).subspan(first);
}

bool IsSmall(const Occluder& occluder) {
  // It must be small along all three axes: a long thin rod stays.
  return glm::all(glm::lessThan(occluder.halfSize * occluder.scale, Vec3(kSmallestOccluder)));
}

std::vector<const Occluder*> OccludersBeside(const PlacedPiece& piece, const std::vector<PlacedPiece>& all) {
  std::vector<const Occluder*> occluders;
  for (const PlacedPiece& other : all) {
    if (&other == &piece) continue;
    for (const Occluder& occluder : other.occluders) occluders.push_back(&occluder);
  }
  return occluders;
}

}  // namespace

Mesh Assemble(std::vector<PlacedPiece> pieces, const Skeleton& skeleton) {
  Mesh mesh{.joints = skeleton.Joints()};
  std::ranges::stable_sort(
      pieces, {}, [](const PlacedPiece& piece) { return std::pair(piece.finish.pattern, piece.finish.shadow); });
  for (PlacedPiece& piece : pieces) {
    std::erase_if(piece.occluders, IsSmall);
    mesh.occluders.insert(mesh.occluders.end(), piece.occluders.begin(), piece.occluders.end());
    mesh.bounds.Add(piece.bounds);
  }

  // A body moves, so only its closest creases are dark for good.
  const float reach = std::clamp(glm::length(mesh.bounds.Size()) * 0.07f, 0.03f, mesh.joints.empty() ? 0.18f : 0.08f);
  for (PlacedPiece& piece : pieces) {
    // Hiding is tested with each piece's `hides`, not its triangles, so what earlier pieces have
    // lost changes nothing.
    DropHiddenTriangles(piece, pieces);
    // The reach is 0.07 for bounds with a diagonal of 1; for one of 3 it stops at 0.18, or at 0.08
    // with joints.
    Occlude(Append(mesh, piece), OccludersBeside(piece, pieces), reach, kOcclusionStrength);
  }
  // It lasts as long as its model, and never grows.
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return mesh;
}

}  // namespace engine
