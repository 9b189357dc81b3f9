# Shaders are GLSL files in shaders/ folders anywhere below src/, embedded into the program at build time; .glsli files
# hold pieces that shaders include.
# tl_embed_shaders(TARGET target): generates EmbeddedShaders.h (under build/<preset>/generated) for the target.
function(tl_embed_shaders)
    cmake_parse_arguments(ARG "" "TARGET" "" ${ARGN})
    file(GLOB_RECURSE candidates CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.glsl ${CMAKE_SOURCE_DIR}/src/*.glsli)
    set(shaders "")
    foreach(candidate IN LISTS candidates)
        if(candidate MATCHES "/shaders/[^/]+\\.glsli?$")
            list(APPEND shaders ${candidate})
        endif()
    endforeach()
    list(SORT shaders)
    set(output ${CMAKE_BINARY_DIR}/generated/EmbeddedShaders.h)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/src -DOUTPUT=${output} "-DSOURCES=${shaders}"
                -P ${CMAKE_SOURCE_DIR}/cmake/EmbedShaders.cmake
        DEPENDS ${shaders} ${CMAKE_SOURCE_DIR}/cmake/EmbedShaders.cmake
        COMMENT "Embedding shaders"
        VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${output})
endfunction()
