# What a simmer unzips into the simulator's folder: build/<preset>/install laid out as that folder
# (Gauges/ with both modules and the settings file, Sound/Skyloft K240/, the aircraft's panel folder with
# panel.cfg and the window backgrounds, and a read-me at the top), and the same as one zip archive. The gau
# build packs the .gau modules; the Linux build packs its own modules the same way, so the tests can check
# the archive and run its panel.

set(PANEL_INSTALL_DIR ${CMAKE_BINARY_DIR}/install)
set(PANEL_ARCHIVE ${CMAKE_BINARY_DIR}/Skyloft-Petrel-panel.zip)
set(PANEL_AIRCRAFT_PANEL_DIR "${PANEL_INSTALL_DIR}/Aircraft/Skyloft Petrel/panel")
set(PANEL_README_NAME "Skyloft Petrel read me.txt")
add_custom_command(
  OUTPUT ${PANEL_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PANEL_INSTALL_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEL_INSTALL_DIR}/Gauges "${PANEL_INSTALL_DIR}/Sound/Skyloft K240"
          ${PANEL_AIRCRAFT_PANEL_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:sl240pnl> $<TARGET_FILE:qn28vx>
          ${PROJECT_SOURCE_DIR}/assets/install/SL240.ini ${PANEL_INSTALL_DIR}/Gauges
  COMMAND ${CMAKE_COMMAND} -E copy ${_folder_outputs} "${PANEL_INSTALL_DIR}/Sound/Skyloft K240"
  COMMAND ${CMAKE_COMMAND} -E copy ${PANEL_SAMPLE_CONFIG} ${PANEL_AIRCRAFT_PANEL_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PANEL_BACKGROUND_DIR} ${PANEL_AIRCRAFT_PANEL_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PANEL_AIRCRAFT_PANEL_DIR}/backgrounds.stamp
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/install/README.txt
          "${PANEL_INSTALL_DIR}/${PANEL_README_NAME}"
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/make_archive.py ${PANEL_INSTALL_DIR} ${PANEL_ARCHIVE}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS sl240pnl qn28vx panel_sounds ${PANEL_BACKGROUND_DIR}/backgrounds.stamp panel_backgrounds
          ${PANEL_SAMPLE_CONFIG} ${PROJECT_SOURCE_DIR}/assets/install/SL240.ini
          ${PROJECT_SOURCE_DIR}/assets/install/README.txt ${PROJECT_SOURCE_DIR}/cmake/make_archive.py
          $<TARGET_FILE:sl240pnl> $<TARGET_FILE:qn28vx>
  COMMENT "Laying out ${PANEL_INSTALL_DIR} and packing it into ${PANEL_ARCHIVE}"
  VERBATIM)
add_custom_target(panel_archive ALL DEPENDS ${PANEL_ARCHIVE})
