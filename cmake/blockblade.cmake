# Shared helpers for the project's targets.

# Warnings every target of ours compiles with.
function(blockblade_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # g++ 12 at -O3 reports false overlaps inside std::string concatenation (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(BLOCKBLADE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The include folder a library exports: <build>/include/<target>/<folder>/ holding a link to each
# header of the folder (never the subfolders, which are targets of their own). Dependants get
# only the folders of their link closure, so an include against the target graph fails to build.
# `headers` (file names) limits the export to those; `excluded` leaves those out.
function(blockblade_export_headers name scope headers excluded)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  if(headers)
    list(TRANSFORM headers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  else()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  foreach(header IN LISTS headers)
    get_filename_component(file ${header} NAME)
    if(file IN_LIST excluded)
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY BLOCKBLADE_HEADERS_${name} ${folder}/${file})
    file(CREATE_LINK ${header} ${root}/${folder}/${file} SYMBOLIC)
  endforeach()
  target_include_directories(${name} ${scope} ${root})
  set_property(GLOBAL APPEND PROPERTY BLOCKBLADE_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY BLOCKBLADE_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY BLOCKBLADE_DEPS_${name} ${ARGN})
endfunction()

# The heavy headers nearly every file pulls in, compiled once and reused by every target whose
# flags match (all of ours). SDL and Box2D stay out: only their wrappers may see them.
function(blockblade_use_pch target)
  if(NOT BLOCKBLADE_PCH)
    return()
  endif()
  if(NOT TARGET blockblade_pch)
    file(WRITE ${CMAKE_BINARY_DIR}/blockblade_pch.cpp "// The shared precompiled header's own unit.\n")
    add_library(blockblade_pch STATIC ${CMAKE_BINARY_DIR}/blockblade_pch.cpp)
    target_link_libraries(blockblade_pch PRIVATE nlohmann_json::nlohmann_json)
    target_precompile_headers(blockblade_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/blockblade_pch.h)
    blockblade_warnings(blockblade_pch)
  endif()
  target_precompile_headers(${target} REUSE_FROM blockblade_pch)
endfunction()

# blockblade_library(NAME folder_target DEPS dep... [EXCLUDE_HEADERS file...])
# One static library per source folder, made of every .cpp in it (not in subfolders). Headers
# that a header-only target of the same folder exports (blockblade_headers) are excluded here.
function(blockblade_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE_HEADERS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Headers only (so far).
    add_library(${name} INTERFACE)
    blockblade_export_headers(${name} INTERFACE "" "${ARG_EXCLUDE_HEADERS}" ${ARG_DEPS})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  blockblade_export_headers(${name} PUBLIC "" "${ARG_EXCLUDE_HEADERS}" ${ARG_DEPS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE BLOCKBLADE_ASSET_DIR="${BLOCKBLADE_ASSET_DIR}")
  blockblade_warnings(${name})
  blockblade_use_pch(${name})
endfunction()

# blockblade_headers(NAME target HEADERS file... DEPS dep...)
# A header-only target exporting only the named headers of the current folder: pieces that build
# on nothing the folder's library needs, for targets below it.
function(blockblade_headers name)
  cmake_parse_arguments(ARG "" "" "HEADERS;DEPS" ${ARGN})
  add_library(${name} INTERFACE)
  blockblade_export_headers(${name} INTERFACE "${ARG_HEADERS}" "" ${ARG_DEPS})
  target_link_libraries(${name} INTERFACE ${ARG_DEPS})
endfunction()

# Writes the library graph for the include check: per library a line "target folder dep..." and
# a line "+ target header..." with the headers it exports (paths relative to src/).
function(blockblade_write_graph path)
  get_property(libraries GLOBAL PROPERTY BLOCKBLADE_LIBRARIES)
  set(text "")
  foreach(lib IN LISTS libraries)
    get_property(folder GLOBAL PROPERTY BLOCKBLADE_FOLDER_${lib})
    get_property(deps GLOBAL PROPERTY BLOCKBLADE_DEPS_${lib})
    set(ours "")
    foreach(dep IN LISTS deps)
      if(dep IN_LIST libraries)
        list(APPEND ours ${dep})
      endif()
    endforeach()
    list(JOIN ours " " ours)
    get_property(headers GLOBAL PROPERTY BLOCKBLADE_HEADERS_${lib})
    list(JOIN headers " " headers)
    string(APPEND text "${lib} ${folder} ${ours}\n+ ${lib} ${headers}\n")
  endforeach()
  file(WRITE ${path} "${text}")
endfunction()

# blockblade_test(NAME test_target DEPS lib...)
# One GoogleTest program per test folder, made of every .cpp in it.
function(blockblade_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  # Test files are compiled a few at a time in one unit: most of their cost is instantiating the
  # same test-framework and engine templates, which a shared unit does once. A name at file scope
  # must therefore be unique within its test folder.
  if(BLOCKBLADE_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE BLOCKBLADE_ASSET_DIR="${BLOCKBLADE_ASSET_DIR}")
  blockblade_warnings(${name})
  blockblade_use_pch(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
