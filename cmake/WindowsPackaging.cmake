# What a Windows user downloads, made by the Windows build for its own
# architecture (win32 or win64) in the build folder:
#
#   kvarzel-slang-dictionary-VERSION-winNN.zip        target windows-zip
#   kvarzel-slang-dictionary-VERSION-winNN-setup.exe  target windows-installer
#
# The zip holds one folder with the program, its section files and a
# read-me; the installer is resources/windows/installer.nsi built by NSIS.
# Neither is part of `all`: the section files are made by the Linux build's
# converter and copied into the build folder's dictionary/ by
# tools/build-windows.sh once the program is built, and building the program
# alone should not need NSIS. That script builds both targets last.

# The read-me says which edition it comes with.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(windows_arch win64)
  set(KVARZEL_EDITION_RU "Это 64-разрядная версия, для 64-разрядной Windows.")
  set(KVARZEL_EDITION_EN "This is the 64-bit edition, for 64-bit Windows.")
else()
  set(windows_arch win32)
  set(KVARZEL_EDITION_RU "Это 32-разрядная версия: она работает и в 32-, и в 64-разрядной Windows.")
  set(KVARZEL_EDITION_EN "This is the 32-bit edition, for 32- and 64-bit Windows alike.")
endif()
# The names the installer and the read-me give, as the version record has them.
set(KVARZEL_PRODUCT "Kvarzel Slang Dictionary")
set(KVARZEL_PUBLISHER Kvarzel)
set(windows_package kvarzel-slang-dictionary-${PROJECT_VERSION}-${windows_arch})
set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
set(dictionary_dir ${CMAKE_BINARY_DIR}/dictionary)

# The section files are named after their sources in data/, as the Linux
# build names them; the installer lists them through a macro of its own.
file(GLOB section_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/[01][01][01][01][01].txt)
set(section_names "")
set(section_macro "!macro ForEachSectionFile ACTION\n")
foreach(source IN LISTS section_sources)
  get_filename_component(code ${source} NAME_WE)
  list(APPEND section_names ${code}.Z)
  string(APPEND section_macro "  !insertmacro \${ACTION} \"${code}.Z\"\n")
endforeach()
string(APPEND section_macro "!macroend\n")
list(TRANSFORM section_names PREPEND ${dictionary_dir}/ OUTPUT_VARIABLE section_files)
set(section_files_include ${packaging_dir}/section-files.nsh)
file(CONFIGURE OUTPUT ${section_files_include} CONTENT "${section_macro}" @ONLY)

# The read-me is read in Notepad: UTF-8 with a byte-order mark, CR LF line
# ends.
set(readme_template ${PROJECT_SOURCE_DIR}/resources/windows/readme.txt.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme_template})
file(READ ${readme_template} readme_text)
string(ASCII 239 187 191 utf8_byte_order_mark)
set(readme ${packaging_dir}/readme.txt)
file(CONFIGURE OUTPUT ${readme} CONTENT "${utf8_byte_order_mark}${readme_text}" @ONLY NEWLINE_STYLE CRLF)

# Both carry the program without its symbols and debugging information, as
# the Debian package does.
set(program ${packaging_dir}/slang-dictionary.exe)
add_custom_command(OUTPUT ${program}
    COMMAND ${CMAKE_STRIP} -o ${program} $<TARGET_FILE:slang-dictionary>
    DEPENDS slang-dictionary
    COMMENT "Stripping slang-dictionary.exe for the packages"
    VERBATIM)
add_custom_target(windows-packaged-program DEPENDS ${program})

# The zip is packed from a folder laid out as the user unpacks it, its
# entries named one by one so that their order is always the same.
set(zip ${CMAKE_BINARY_DIR}/${windows_package}.zip)
set(zip_stage ${packaging_dir}/zip)
list(TRANSFORM section_names PREPEND ${windows_package}/ OUTPUT_VARIABLE zip_section_entries)
add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_stage} ${zip}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_stage}/${windows_package}
    COMMAND ${CMAKE_COMMAND} -E copy ${program} ${readme} ${section_files}
        ${zip_stage}/${windows_package}
    COMMAND ${CMAKE_COMMAND} -E chdir ${zip_stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
        ${windows_package}/slang-dictionary.exe ${windows_package}/readme.txt ${zip_section_entries}
    DEPENDS ${program} ${readme} ${section_files}
    COMMENT "Packing ${windows_package}.zip"
    VERBATIM)
add_custom_target(windows-zip DEPENDS ${zip})
add_dependencies(windows-zip windows-packaged-program)

find_program(KVARZEL_MAKENSIS makensis)
if(KVARZEL_MAKENSIS)
  set(installer ${CMAKE_BINARY_DIR}/${windows_package}-setup.exe)
  set(installer_script ${PROJECT_SOURCE_DIR}/resources/windows/installer.nsi)
  set(icon ${PROJECT_SOURCE_DIR}/resources/pictures/app.ico)
  # Warnings are errors, as in the program's own build.
  add_custom_command(OUTPUT ${installer}
      COMMAND ${KVARZEL_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
          -DARCH=${windows_arch} -DPRODUCT=${KVARZEL_PRODUCT} -DPUBLISHER=${KVARZEL_PUBLISHER}
          -DVERSION=${PROJECT_VERSION}
          -DPROGRAM=${program} -DDICTIONARY=${dictionary_dir}
          -DSECTION_FILES=${section_files_include} -DICON=${icon} -DOUTFILE=${installer}
          ${installer_script}
      DEPENDS ${program} ${installer_script} ${section_files_include} ${section_files} ${icon}
      COMMENT "Building ${windows_package}-setup.exe"
      VERBATIM)
  add_custom_target(windows-installer DEPENDS ${installer})
  add_dependencies(windows-installer windows-packaged-program)
else()
  add_custom_target(windows-installer
      COMMAND ${CMAKE_COMMAND} -E echo "makensis not found: install the nsis package (tools/build-windows-deps.sh does)"
      COMMAND ${CMAKE_COMMAND} -E false
      VERBATIM)
endif()
