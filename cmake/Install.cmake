# `cmake --install`: the executable in bin/, the shipped files in share/quillet/, where the
# installed program looks for them (QUILLET_INSTALLED_DATA), and the desktop integration files.
install(TARGETS quillet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/ql_spell.dat ${CMAKE_SOURCE_DIR}/data/ql.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet)
add_subdirectory(packaging)
