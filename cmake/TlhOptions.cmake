# Compiler options shared by every target of the project.

# The layer table, read once: for each layer the folders its files may include.
file(STRINGS ${PROJECT_SOURCE_DIR}/tools/layers.txt tlh_layer_lines)
foreach(line IN LISTS tlh_layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  if(words)
    list(POP_FRONT words layer)
    set(TLH_LAYER_USES_${layer} ${words})
    list(APPEND TLH_LAYERS ${layer})
  endif()
endforeach()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/tools/layers.txt)

# Links a folder (or the files of a stem, as cli/main) of the source tree into `tree`
# under its own path, unless a folder above it is linked already.
function(tlh_link_into_tree tree entry)
  set(above ${entry})
  while(above MATCHES "/")
    get_filename_component(above ${above} DIRECTORY)
    if(IS_SYMLINK ${tree}/${above})
      return()
    endif()
  endwhile()
  get_filename_component(parent ${entry} DIRECTORY)
  file(MAKE_DIRECTORY ${tree}/${parent})
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${entry})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${tree}/${entry} SYMBOLIC)
  else()
    file(GLOB stem_files ${PROJECT_SOURCE_DIR}/${entry}.*)
    foreach(file IN LISTS stem_files)
      get_filename_component(name ${file} NAME)
      file(CREATE_LINK ${file} ${tree}/${parent}/${name} SYMBOLIC)
    endforeach()
  endif()
endfunction()

# The include path of a layer: a tree in the build folder that holds only the folders the
# layer may use, linked to their sources, so that the compiler refuses a header of any other
# layer. Includes name headers from the top ("ui/windows.h"); the tree keeps those paths.
function(tlh_layer_include_tree layer out)
  string(REPLACE "/" "_" name ${layer})
  set(tree ${CMAKE_BINARY_DIR}/layers/${name})
  get_property(made GLOBAL PROPERTY TLH_LAYER_TREE_${name})
  if(NOT made)
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree})
    set(entries ${layer} ${TLH_LAYER_USES_${layer}})
    # Shorter entries first, so a folder is linked before the parts of it the table names.
    list(SORT entries COMPARE STRING)
    foreach(entry IN LISTS entries)
      tlh_link_into_tree(${tree} ${entry})
    endforeach()
    set_property(GLOBAL PROPERTY TLH_LAYER_TREE_${name} TRUE)
  endif()
  set(${out} ${tree} PARENT_SCOPE)
endfunction()

# C++20, the warnings, and the include path of the target's layer: the target's folder, or
# the layer named after LAYER.
function(tlh_set_options target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LAYER" "")
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(TLH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports std::string appends as overlapping copies when it inlines them at -O2 and
  # above, a known false positive of its -Wrestrict.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  set(layer ${arg_LAYER})
  if(NOT layer)
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH layer ${PROJECT_SOURCE_DIR} ${folder})
  endif()
  if(NOT layer IN_LIST TLH_LAYERS)
    message(FATAL_ERROR "${target}: the folder ${layer} has no entry in tools/layers.txt")
  endif()
  if("*" IN_LIST TLH_LAYER_USES_${layer})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  else()
    tlh_layer_include_tree(${layer} tree)
    target_include_directories(${target} PRIVATE ${tree})
  endif()
endfunction()

if(TLH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every library for libFuzzer's coverage; only the fuzz targets
# link the fuzzer's own main.
if(TLH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
