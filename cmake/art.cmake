# The pictures of sl240pnl, drawn at build time by assets/art/panelart from the module's own records.
# panelart loads a native build of each module without pictures (MODULE_geometry) and writes one bitmap per
# resource id the elements name. On Linux the pictures join the module as a resource section of the
# simulated platform; the Windows build compiles them in with windres, and takes panelart and the
# geometry module from a native build of this tree in build/gau/native. The companion's few pictures
# are drawn by companion/make_art.py (cmake/modules.cmake).

find_package(PkgConfig REQUIRED)

set(PANEL_ART_DIR ${CMAKE_BINARY_DIR}/assets/art)

if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(_native ${CMAKE_BINARY_DIR}/native)
  ExternalProject_Add(panel_native_art
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${_native}
    CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANEL_ART_ONLY=ON
               -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER}
               -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${_native} --target panelart panelbg sl240pnl_geometry
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${_native}/assets/art/panelart ${_native}/assets/art/panelbg ${_native}/sl240pnl_geometry.so)
  set(_tool ${_native}/assets/art/panelart)
  set(_bg_tool ${_native}/assets/art/panelbg)
  set(_geometry_sl240pnl ${_native}/sl240pnl_geometry.so)
  set(_tool_depends panel_native_art ${_tool} ${_geometry_sl240pnl})
  set(_bg_depends panel_native_art ${_bg_tool} ${_geometry_sl240pnl})
else()
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  panel_module(sl240pnl_geometry SOURCES $<TARGET_OBJECTS:sl240pnl_parts> LIBS ${PANEL_PLATFORM_LIBS})
  add_executable(panelart
    ${PROJECT_SOURCE_DIR}/assets/art/panelart.cpp
    ${PROJECT_SOURCE_DIR}/assets/art/layout.cpp
    ${PROJECT_SOURCE_DIR}/assets/art/draw.cpp
    ${PROJECT_SOURCE_DIR}/assets/art/draw_controls.cpp
    ${PROJECT_SOURCE_DIR}/assets/art/draw_radios.cpp
    ${PROJECT_SOURCE_DIR}/assets/art/families.cpp
    ${PROJECT_SOURCE_DIR}/assets/art/table.cpp
    ${PROJECT_SOURCE_DIR}/host/render/needle.cpp)
  set_target_properties(panelart PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/assets/art)
  target_include_directories(panelart PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(panelart PRIVATE ${PANEL_WARNINGS})
  target_link_libraries(panelart PRIVATE PkgConfig::CAIRO ${CMAKE_DL_LIBS})
  set(_tool $<TARGET_FILE:panelart>)
  set(_geometry_sl240pnl $<TARGET_FILE:sl240pnl_geometry>)
  set(_tool_depends panelart sl240pnl_geometry)

  # The window backgrounds of the sample panel, drawn from its configuration (read with the host's
  # reader; the art-only build has no host, so it builds the reader itself) and the gauges' sizes.
  if(PANEL_ART_ONLY)
    add_library(panel_config STATIC ${PROJECT_SOURCE_DIR}/host/panel/panel_config.cpp)
    target_include_directories(panel_config PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(panel_config PRIVATE ${PANEL_WARNINGS})
  endif()
  add_executable(panelbg ${PROJECT_SOURCE_DIR}/assets/art/panelbg.cpp ${PROJECT_SOURCE_DIR}/assets/art/layout.cpp
                         ${PROJECT_SOURCE_DIR}/assets/art/families.cpp ${PROJECT_SOURCE_DIR}/assets/art/table.cpp)
  set_target_properties(panelbg PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/assets/art)
  target_include_directories(panelbg PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(panelbg PRIVATE ${PANEL_WARNINGS})
  target_link_libraries(panelbg PRIVATE panel_config PkgConfig::CAIRO ${CMAKE_DL_LIBS})
  set(_bg_tool $<TARGET_FILE:panelbg>)
  set(_bg_depends panelbg sl240pnl_geometry)
endif()

# Each window of the sample panel.cfg with a file= line gets its background here.
set(PANEL_BACKGROUND_DIR ${CMAKE_BINARY_DIR}/assets/panel)
set(PANEL_SAMPLE_CONFIG ${PROJECT_SOURCE_DIR}/assets/install/panel.cfg)
add_custom_command(
  OUTPUT ${PANEL_BACKGROUND_DIR}/backgrounds.stamp
  COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp
          ${_bg_tool} ${_geometry_sl240pnl} sl240pnl ${PANEL_SAMPLE_CONFIG} ${PANEL_BACKGROUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${PANEL_BACKGROUND_DIR}/backgrounds.stamp
  DEPENDS ${_bg_depends} ${PANEL_SAMPLE_CONFIG}
  COMMENT "Drawing the panel windows' backgrounds"
  VERBATIM)
add_custom_target(panel_backgrounds ALL DEPENDS ${PANEL_BACKGROUND_DIR}/backgrounds.stamp)

set(PANEL_ART_LIBS)
foreach(module sl240pnl)
  set(_bmp ${PANEL_ART_DIR}/${module})
  if(WIN32)
    set(_outputs ${PANEL_ART_DIR}/${module}.rc)
    set(_option --rc ${PANEL_ART_DIR}/${module}.rc)
  else()
    set(_outputs ${PANEL_ART_DIR}/${module}_pictures.cpp ${PANEL_ART_DIR}/${module}_pictures.S
                 ${PANEL_ART_DIR}/${module}_pictures.bin)
    set(_option --table ${PANEL_ART_DIR}/${module}_pictures)
  endif()
  add_custom_command(
    OUTPUT ${_outputs}
    COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp
            ${_tool} ${_geometry_${module}} ${module} --bmp-dir ${_bmp} ${_option}
    DEPENDS ${_tool_depends}
    COMMENT "Drawing the pictures of ${module}"
    VERBATIM)
  if(WIN32)
    set(PANEL_ART_SOURCES_${module} ${PANEL_ART_DIR}/${module}.rc)
  else()
    set(PANEL_ART_SOURCES_${module} ${PANEL_ART_DIR}/${module}_pictures.cpp ${PANEL_ART_DIR}/${module}_pictures.S)
    set_source_files_properties(${PANEL_ART_DIR}/${module}_pictures.S PROPERTIES
      OBJECT_DEPENDS ${PANEL_ART_DIR}/${module}_pictures.bin)
    # The resource section registers with the simulated platform.
    set(PANEL_ART_LIBS ${PANEL_PLATFORM_LIBS})
  endif()
endforeach()
