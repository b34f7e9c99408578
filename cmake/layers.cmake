# One precompiled header serves most targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_compile_definitions(precompiled PUBLIC GLM_FORCE_CTOR_INIT)
set(precompiled_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# add_layer(NAME FOLDER [USES layer...] [LIBRARIES library...] [PRECOMPILE header...])
#
# Makes a target of the sources under FOLDER, apart from a main.cpp. The layer sees only its own headers and those
# of the layers that it USES, so an include against the grain does not compile. LIBRARIES stay private to it.
# With PRECOMPILE it has a precompiled header of its own, which adds those to the common ones.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;LIBRARIES;PRECOMPILE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  set(headers ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${headers}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${headers}/${folder} SYMBOLIC)

  # Objects rather than an archive: a type that only content names must still be linked in.
  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${headers})
  target_link_libraries(${name} PUBLIC precompiled ${layer_USES} PRIVATE ${layer_LIBRARIES})
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
  if(layer_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${precompiled_headers} ${layer_PRECOMPILE})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

# add_program(NAME SOURCES file... USES target...)
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES")
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
