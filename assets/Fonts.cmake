# The fonts come from the system. The build folder links to them; an installation gets copies.
foreach(font Lato-Black.ttf NotoSansCJK-Bold.ttc)
  find_file(FONT_${font} ${font} PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/lato opentype/noto lato noto-cjk TTF REQUIRED)
  file(REAL_PATH ${FONT_${font}} file)
  file(MAKE_DIRECTORY ${BRINEHALL_ASSET_DIR}/fonts)
  file(CREATE_LINK ${file} ${BRINEHALL_ASSET_DIR}/fonts/${font} SYMBOLIC)
  install(FILES ${file} DESTINATION share/brinehall/fonts RENAME ${font})
endforeach()
