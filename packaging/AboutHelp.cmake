# The about box, the version text and the help book of the widgets library. Included from
# src/widgets, so relative paths and source properties belong to that folder.

# What the about box says about the product: set these when building a release.
string(TIMESTAMP zentrel_this_year "%Y" UTC)
set(ZENTREL_AUTHOR_NAME "Orvana" CACHE STRING "Author named in the copyright line of the about box")
set(ZENTREL_SUPPORT_EMAIL "zentrel@orvana.example" CACHE STRING "Support address of the about box's mail link")
set(ZENTREL_BEGIN_YEAR "2025" CACHE STRING "First year of the copyright line")
set(ZENTREL_END_YEAR "${zentrel_this_year}" CACHE STRING "Last year of the copyright line")
set(ZENTREL_PRODUCT_INFO
    "Программа строит проволочные модели девяти типов антенн и записывает их в файлы моделей MMANA (.maa).;Параметры задаются в метрах или в длинах волн рабочей частоты."
    CACHE STRING "Product description of the about box, one line per list item")
set(ZENTREL_PRODUCT_INFO_EN
    "The program builds wire models of nine antenna types and writes them to MMANA model files (.maa).;Parameters are given in metres or in wavelengths of the operating frequency."
    CACHE STRING "Product description of the English about box, one line per list item")
set(ZENTREL_LOGO "${PROJECT_SOURCE_DIR}/resources/about-logo.png" CACHE FILEPATH
    "Logo picture of the about box (PNG, about 65 x 120 pixels)")

foreach(year_var ZENTREL_BEGIN_YEAR ZENTREL_END_YEAR)
  if(NOT "${${year_var}}" MATCHES "^[0-9]+$" OR "${${year_var}}" GREATER 65535)
    message(FATAL_ERROR "${year_var} must be a year between 0 and 65535, not '${${year_var}}'")
  endif()
endforeach()
if(ZENTREL_BEGIN_YEAR GREATER ZENTREL_END_YEAR)
  message(FATAL_ERROR "ZENTREL_BEGIN_YEAR (${ZENTREL_BEGIN_YEAR}) is after ZENTREL_END_YEAR (${ZENTREL_END_YEAR})")
endif()
if(NOT EXISTS "${ZENTREL_LOGO}")
  message(FATAL_ERROR "ZENTREL_LOGO names no file: ${ZENTREL_LOGO}")
endif()

# A value as the body of a C++ string literal.
function(zentrel_cxx_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

zentrel_cxx_literal(ZENTREL_AUTHOR_NAME_LITERAL "${ZENTREL_AUTHOR_NAME}")
zentrel_cxx_literal(ZENTREL_SUPPORT_EMAIL_LITERAL "${ZENTREL_SUPPORT_EMAIL}")
foreach(suffix IN ITEMS "" "_EN")
  set(ZENTREL_PRODUCT_INFO${suffix}_LITERALS "")
  foreach(line IN LISTS ZENTREL_PRODUCT_INFO${suffix})
    zentrel_cxx_literal(literal "${line}")
    string(APPEND ZENTREL_PRODUCT_INFO${suffix}_LITERALS "    ${literal},\n")
  endforeach()
endforeach()
math(EXPR ZENTREL_BEGIN_YEAR_NUMBER "${ZENTREL_BEGIN_YEAR}")
math(EXPR ZENTREL_END_YEAR_NUMBER "${ZENTREL_END_YEAR}")

# The four numbers of the project version; a part that the version leaves out is 0.
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    set(ZENTREL_VERSION_${part} 0)
  else()
    math(EXPR ZENTREL_VERSION_${part} "${PROJECT_VERSION_${part}}")
  endif()
endforeach()

set(zentrel_generated "${CMAKE_CURRENT_BINARY_DIR}/generated")
configure_file(VersionConfig.h.in "${zentrel_generated}/widgets/VersionConfig.h" @ONLY)
configure_file(AboutConfig.h.in "${zentrel_generated}/widgets/AboutConfig.h" @ONLY)
target_include_directories(zentrel_widgets PUBLIC "${zentrel_generated}")

target_sources(
  zentrel_widgets
  PRIVATE AboutDialog.cpp
          AboutDialog.h
          "${zentrel_generated}/widgets/AboutConfig.h"
          EMailLabel.cpp
          EMailLabel.h
          HelpBook.cpp
          HelpBook.h
          HelpWindow.cpp
          HelpWindow.h
          RoundBevel.cpp
          RoundBevel.h
          Version.cpp
          Version.h
          "${zentrel_generated}/widgets/VersionConfig.h")

# The help book: one HTML topic per help context, with its drawings; the English book in en/ shares
# the drawings and the style sheet.
# A new antenna type's topic (and its English twin and drawing) is taken up without an edit here.
file(GLOB zentrel_help_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/help"
     "${PROJECT_SOURCE_DIR}/help/*.html" "${PROJECT_SOURCE_DIR}/help/en/*.html"
     "${PROJECT_SOURCE_DIR}/help/help.css" "${PROJECT_SOURCE_DIR}/help/images/*.png")
list(TRANSFORM zentrel_help_files PREPEND "${PROJECT_SOURCE_DIR}/help/")
qt_add_resources(zentrel_widgets zentrel_help PREFIX "/help" BASE "${PROJECT_SOURCE_DIR}/help" FILES
                 ${zentrel_help_files})

# The configured logo and the program icon, under fixed names.
set_source_files_properties("${ZENTREL_LOGO}" PROPERTIES QT_RESOURCE_ALIAS "logo")
set_source_files_properties("${PROJECT_SOURCE_DIR}/resources/zentrel-64.png" PROPERTIES QT_RESOURCE_ALIAS
                                                                                      "icon.png")
qt_add_resources(zentrel_widgets zentrel_about PREFIX "/about" FILES "${ZENTREL_LOGO}"
                 "${PROJECT_SOURCE_DIR}/resources/zentrel-64.png")
