# One page of HTML from Markdown PAGE (a path) into OUT with pandoc (PANDOC), in the manual's
# style (CSS, the style sheet's address from the page) with its links between pages; the
# manual's pages also carry its contents bar (CONTENTS=ON). Any warning of pandoc's fails it.
#   cmake -DPANDOC=pandoc -DPAGE=hotwater.md -DOUT=hotwater.html -DCSS=manual.css -DCONTENTS=ON
#         -P make_page.cmake
set(here ${CMAKE_CURRENT_LIST_DIR})
set(contents)
if(CONTENTS)
  set(contents --include-before-body=${here}/contents.html)
endif()
execute_process(
  COMMAND ${PANDOC} --fail-if-warnings --from=markdown+east_asian_line_breaks --to=html5 --standalone
          --shift-heading-level-by=-1 --variable lang=zh-CN --css=${CSS}
          --lua-filter=${here}/page_links.lua ${contents} --output=${OUT} ${PAGE}
  RESULT_VARIABLE failed ERROR_VARIABLE messages)
if(failed OR NOT messages STREQUAL "")
  message(FATAL_ERROR "pandoc on ${PAGE}:\n${messages}")
endif()
