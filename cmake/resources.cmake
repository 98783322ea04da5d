# The files that come with the player itself are put beside the program, and installed under share/.
set(AVG_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)
install(DIRECTORY ${AVG_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/avg-player)
# The way there from the installed program.
file(RELATIVE_PATH AVG_INSTALLED_RESOURCES
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/avg-player)

find_program(AVG_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(AVG_OPENCC_DICT opencc_dict REQUIRED)

# avg_render_svgs(<variable> <folder> <svg>...)
# Adds the rules that draw each SVG, at its own size, as <folder>/<its name>.png, and sets <variable> to those
# files, for a target of the same directory to depend on.
function(avg_render_svgs variable folder)
    set(pictures "")
    foreach(svg IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH svg)
        cmake_path(GET svg STEM LAST_ONLY name)
        add_custom_command(OUTPUT ${folder}/${name}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${AVG_RSVG_CONVERT} --output ${folder}/${name}.png ${svg}
            DEPENDS ${svg}
            COMMENT "Drawing ${name}.png"
            VERBATIM)
        list(APPEND pictures ${folder}/${name}.png)
    endforeach()
    set(${variable} ${pictures} PARENT_SCOPE)
endfunction()

file(GLOB builtin_svgs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.svg)
avg_render_svgs(resource_files ${AVG_RESOURCE_DIR}/pictures ${builtin_svgs})

# An entry may list several variants, parted by blanks. Only the first is kept: the player takes a blank in a
# phrase as text, and would show them all.
foreach(name STCharacters STPhrases)
    find_file(AVG_${name} ${name}.ocd2 PATH_SUFFIXES share/opencc REQUIRED)
    add_custom_command(OUTPUT ${AVG_RESOURCE_DIR}/${name}.txt
        COMMAND ${AVG_OPENCC_DICT} --from ocd2 --to text -i ${AVG_${name}} -o ${name}.variants
        COMMAND cut -d " " -f 1 ${name}.variants > ${AVG_RESOURCE_DIR}/${name}.txt
        BYPRODUCTS ${name}.variants
        DEPENDS ${AVG_${name}}
        COMMENT "Writing the dictionary ${name}.txt"
        VERBATIM)
    list(APPEND resource_files ${AVG_RESOURCE_DIR}/${name}.txt)
endforeach()

find_file(AVG_FONT wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy REQUIRED)
configure_file(${AVG_FONT} ${AVG_RESOURCE_DIR}/font.ttc COPYONLY)

# The font and the dictionaries are other people's work, both under the Apache License.
configure_file(${PROJECT_SOURCE_DIR}/assets/NOTICE.txt ${AVG_RESOURCE_DIR}/licenses/NOTICE.txt COPYONLY)
find_file(AVG_APACHE_LICENSE NAMES Apache-2.0 Apache-2.0.txt
    PATH_SUFFIXES share/common-licenses share/licenses/spdx REQUIRED)
configure_file(${AVG_APACHE_LICENSE} ${AVG_RESOURCE_DIR}/licenses/Apache-2.0.txt COPYONLY)

add_custom_target(avg_resources ALL DEPENDS ${resource_files})
