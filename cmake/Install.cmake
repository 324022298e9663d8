# `cmake --install`: the executable in bin/, the shipped files in share/quillet/, where the
# installed program looks for them (QUILLET_INSTALLED_DATA), the licences of the program and of the
# font built into it, and the desktop integration files.
install(TARGETS quillet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/ql_spell.dat ${CMAKE_SOURCE_DIR}/data/ql.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/Windows1252Glyphs.OFL.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillet)
add_subdirectory(packaging)
