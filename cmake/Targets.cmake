# The sources below a folder of the current directory, without its programs (main.cpp).
function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One library for a folder. It is an object library, so that a component which only scene files name is still linked.
# Whoever links the target `folder` gets its objects and those of everything it USES.
function(add_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FLAVOUR" "USES;LIBRARIES")
  if(NOT arg_FLAVOUR)
    set(arg_FLAVOUR game_flavour)
  endif()
  add_library(${folder} INTERFACE)
  target_link_libraries(${folder} INTERFACE ${arg_USES} ${arg_LIBRARIES} fmt::fmt)
  find_sources(sources ${folder})
  if(sources)
    add_library(${folder}_objects OBJECT ${sources})
    target_link_libraries(${folder}_objects PRIVATE ${arg_FLAVOUR} ${arg_LIBRARIES} fmt::fmt)
    target_sources(${folder} INTERFACE $<TARGET_OBJECTS:${folder}_objects>)
  endif()
endfunction()

function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE game_flavour CLI11::CLI11 ${ARGN})
  add_dependencies(${name} assets)
endfunction()

# Programs find their assets at ../assets (the sources) and ../baked (what the baker made of them).
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
set(BAKED_DIR ${PROJECT_BINARY_DIR}/baked)
add_custom_target(assets ALL)
