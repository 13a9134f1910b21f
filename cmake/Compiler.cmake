if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles this code: it destroys a temporary inside a co_await expression twice. "
                      "Build with clang-19, as `make` does.")
elseif(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The flags and precompiled headers are set up for clang. Build with clang-19, as `make` does.")
endif()

# Damage and power are single precision at every step, so multiply and add are never fused.
set(LANGUAGE_FLAGS -std=c++20 -ffp-contract=off -fPIE -pthread -gline-tables-only -ffile-compilation-dir=.)
set(OPTIMISED_FLAGS -O2 -DNDEBUG)
set(SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
set(CHECKED_FLAGS ${SANITIZER_FLAGS} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)

add_compile_options(${LANGUAGE_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -pthread)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Paths are made relative before they are hashed, so every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A flavour is a set of flags and the header precompiled with them. CMake's own precompiled headers record the path
# of the checkout, which would keep checkouts from sharing the cache; one that is read from standard input does not.
add_custom_target(precompiled_headers)
function(add_flavour name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;FLAGS;LINK_FLAGS")
  list(TRANSFORM arg_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/cmake/)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(
    OUTPUT ${output}
    COMMAND cat ${arg_HEADERS} | ${CMAKE_CXX_COMPILER} ${LANGUAGE_FLAGS} ${arg_FLAGS} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -x c++-header - -o ${output}
    DEPENDS ${arg_HEADERS}
    WORKING_DIRECTORY /
    COMMENT "Precompiling the ${name} header")
  add_custom_target(${name}_header DEPENDS ${output})
  add_dependencies(precompiled_headers ${name}_header)

  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_header)
  target_compile_options(${name} INTERFACE ${arg_FLAGS} -include-pch ${output})
  target_link_options(${name} INTERFACE ${arg_LINK_FLAGS})
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
endfunction()

add_flavour(optimised HEADERS common_headers.h FLAGS ${OPTIMISED_FLAGS})
if(QUILLMOOR_TESTS)
  # The engine's loops run for every frame of every journey and seldom change; the game is quicker to compile unoptimised.
  add_flavour(engine_flavour HEADERS common_headers.h FLAGS -O1 ${CHECKED_FLAGS} LINK_FLAGS ${SANITIZER_FLAGS})
  add_flavour(game_flavour HEADERS common_headers.h FLAGS -O0 ${CHECKED_FLAGS} LINK_FLAGS ${SANITIZER_FLAGS})
  add_flavour(test_flavour HEADERS common_headers.h test_headers.h FLAGS -O0 ${CHECKED_FLAGS}
              LINK_FLAGS ${SANITIZER_FLAGS})
else()
  add_library(engine_flavour ALIAS optimised)
  add_library(game_flavour ALIAS optimised)
endif()
