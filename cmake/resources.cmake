# The files that come with the player itself are put beside the program.
set(AVG_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)

find_file(AVG_FONT wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy REQUIRED)
configure_file(${AVG_FONT} ${AVG_RESOURCE_DIR}/font.ttc COPYONLY)

add_custom_target(avg_resources ALL)
