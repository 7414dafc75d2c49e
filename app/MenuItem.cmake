# Run by cmake --install: writes the menu entry with the launcher's absolute path under this
# install's prefix, which is known only now (cmake --install --prefix).
# In: MENUITEM_SJABLOON (the .desktop.in), MENUITEM_UIT (the entry to write), MENUITEM_BINDIR.
if(IS_ABSOLUTE "${MENUITEM_BINDIR}")
    set(starter "${MENUITEM_BINDIR}/fuzzy-werkbank-start")
else()
    set(starter "${CMAKE_INSTALL_PREFIX}/${MENUITEM_BINDIR}/fuzzy-werkbank-start")
endif()
# Quoted as the desktop entry format asks, so that a prefix with spaces or quotes still works:
# inside the quotes \ " ` $ get a backslash, then the value escapes every backslash again.
string(REPLACE "\\" "\\\\" starter "${starter}")
string(REPLACE "\"" "\\\"" starter "${starter}")
string(REPLACE "`" "\\`" starter "${starter}")
string(REPLACE "$" "\\$" starter "${starter}")
string(REPLACE "\\" "\\\\" starter "${starter}")
set(STARTER "\"${starter}\"")
configure_file("${MENUITEM_SJABLOON}" "${MENUITEM_UIT}" @ONLY)
