set(AVG_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

add_compile_options(-Wall -Wextra -Wconversion -Wshadow -Wno-missing-field-initializers)

if(AVG_SANITIZERS)
    add_compile_options(-fsanitize=${AVG_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${AVG_SANITIZERS})
endif()

# Sets `variable` to the C++ sources in and below the given folders.
function(avg_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
