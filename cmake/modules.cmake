# The two panel modules and, on Linux, the simulated platform they run on.

file(GLOB_RECURSE PANEL_GAUGE_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/gauges/*.cpp
  ${PROJECT_SOURCE_DIR}/state/*.cpp
  ${PROJECT_SOURCE_DIR}/sound/*.cpp)
file(GLOB PANEL_FRAMEWORK_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/framework/*.cpp)
file(GLOB PANEL_COMPANION_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/companion/*.cpp)

if(WIN32)
  file(GLOB PANEL_PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/win32/*.cpp)
  set(PANEL_PLATFORM_LIBS dsound winmm user32 kernel32)
else()
  file(GLOB PANEL_SIM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/sim/*.cpp)
  add_library(panelplatform SHARED ${PANEL_SIM_SOURCES})
  target_include_directories(panelplatform PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(panelplatform PRIVATE ${PANEL_WARNINGS})
  set(PANEL_PLATFORM_SOURCES)
  set(PANEL_PLATFORM_LIBS panelplatform)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/resources.cmake)

# A panel module exports exactly Linkage and ImportTable.
function(panel_module target)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PANEL_WARNINGS})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(WIN32)
    set_target_properties(${target} PROPERTIES SUFFIX ".gau")
    target_link_options(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/module.def)
  else()
    # No unique symbols, so that unloading really unloads and a reload starts from the image again.
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
    target_link_options(${target} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map -Wl,-z,defs)
  endif()
endfunction()

# The gauge definitions are compiled once: into each module and into a build of it without pictures,
# whose records the picture generator reads (cmake/art.cmake).
function(panel_parts target)
  add_library(${target} OBJECT ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${PANEL_WARNINGS})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(NOT WIN32)
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
endfunction()
panel_parts(sl240pnl_parts ${PANEL_FRAMEWORK_SOURCES} ${PANEL_GAUGE_SOURCES} ${PANEL_PLATFORM_SOURCES})
panel_parts(qn28vx_parts ${PANEL_COMPANION_SOURCES})

include(${PROJECT_SOURCE_DIR}/cmake/art.cmake)

panel_module(sl240pnl
  SOURCES $<TARGET_OBJECTS:sl240pnl_parts> ${PANEL_RESOURCE_SOURCES} ${PANEL_ART_SOURCES_sl240pnl}
  LIBS ${PANEL_PLATFORM_LIBS})
panel_module(qn28vx SOURCES $<TARGET_OBJECTS:qn28vx_parts> ${PANEL_ART_SOURCES_qn28vx} LIBS ${PANEL_ART_LIBS})
