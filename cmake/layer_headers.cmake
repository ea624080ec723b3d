# Each library sees its own headers and those of the libraries it links, and nothing else, so
# that an #include pointing up the layers fails to compile.
#
# The sources keep the spelling "rename/files/x.h". For that, each library gets an include root
# of its own in the build tree, which holds one symbolic link: its folder's path below the
# project, pointing at the folder in the sources. For vellicor_files:
#
#   build/<preset>/include/vellicor_files/rename/files -> <sources>/rename/files
#
# and vellicor_files exports build/<preset>/include/vellicor_files as its PUBLIC include
# directory, the only one it has. A library that links it (PUBLIC, as every layer does) sees it
# too; one that does not, cannot find its headers.

# vellicor_layer_headers(TARGET): TARGET's headers are those of the folder whose CMakeLists.txt
# calls it.
function(vellicor_layer_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
