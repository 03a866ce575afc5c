set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers may leave fields at their defaults. g++ 12 raises -Wrestrict falsely on
# plain std::string concatenation.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

set(TOBRIK_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(TOBRIK_SANITIZERS)
  # Instrumented code makes g++ see uninitialised reads inside the standard library.
  add_compile_options(-fsanitize=${TOBRIK_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TOBRIK_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
