set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build folder is laid out like an installation, so the programs find their assets the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/brinehall)
set(BRINEHALL_ASSET_DIR ${PROJECT_BINARY_DIR}/share/brinehall)

add_compile_options(-pthread -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
add_link_options(-fuse-ld=mold LINKER:--as-needed)

if(BRINEHALL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>) # Clang 14 cannot apply it to coroutines.
  # The least that guides a fuzzer. Tracing comparisons as well would slow every test down severalfold.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
  add_link_options(-fsanitize=address,undefined)
endif()

if(BRINEHALL_SANITIZE_THREADS)
  if(BRINEHALL_SANITIZE)
    message(FATAL_ERROR "The thread sanitizer cannot be built together with the address sanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
