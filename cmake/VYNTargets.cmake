# One call adds a library, a plug-in, a program, a test or a benchmark:
#
#   vyn_add_target(<LIBRARY|PLUGIN|PROGRAM|TEST|BENCH> <name>
#       [SOURCES <files>...]   default: every source file under the calling folder
#       [LINKS <targets>...]   suite targets and imported libraries (public for libraries)
#       [QT <modules>...]      Qt 5 modules beyond Core, e.g. Widgets Sql
#       [PKG <modules>...]     pkg-config modules, e.g. quazip log4cplus
#       [DEFINES <defs>...])
#
# A LIBRARY gets <NAME>_LIBRARY defined so that its export macro header exports.
# A TEST links GoogleTest and the shared test main and is registered with CTest.

include(GoogleTest)

set(VYN_PCH_CORE <QString> <QStringList> <QVariant> <QList> <QVector> <QMap> <QHash> <QSet>
    <QObject> <QPointer> <QSharedPointer> <QDebug> <QDateTime> <QDir> <QFile> <QFileInfo>
    <memory> <vector> <string> <map> <functional> <algorithm>)
set(VYN_PCH_GUI <QFont> <QColor> <QIcon> <QPixmap>)
set(VYN_PCH_WIDGETS <QWidget> <QDialog> <QLabel> <QPushButton> <QLayout> <QVBoxLayout> <QHBoxLayout>)
set(VYN_PCH_SQL <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>)

function(_vyn_pkg_target module out)
    string(MAKE_C_IDENTIFIER "${module}" _id)
    if(NOT TARGET PkgConfig::VYNPKG_${_id})
        pkg_check_modules(VYNPKG_${_id} REQUIRED IMPORTED_TARGET GLOBAL ${module})
    endif()
    set(${out} PkgConfig::VYNPKG_${_id} PARENT_SCOPE)
endfunction()

function(vyn_add_target kind name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;QT;PKG;DEFINES" ${ARGN})

    if(NOT ARG_SOURCES)
        if(kind STREQUAL "TEST")
            file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS
                ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
                ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
        else()
            file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS
                ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
                ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
                ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
        endif()
    endif()

    if(kind STREQUAL "LIBRARY")
        add_library(${name} SHARED ${ARG_SOURCES})
    elseif(kind STREQUAL "PLUGIN")
        add_library(${name} MODULE ${ARG_SOURCES})
    elseif(kind STREQUAL "PROGRAM" OR kind STREQUAL "TEST" OR kind STREQUAL "BENCH")
        add_executable(${name} ${ARG_SOURCES})
    else()
        message(FATAL_ERROR "vyn_add_target: unknown kind ${kind}")
    endif()

    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    if(kind STREQUAL "LIBRARY" OR kind STREQUAL "PLUGIN")
        string(TOUPPER "${name}" _upper)
        target_compile_definitions(${name} PRIVATE ${_upper}_LIBRARY)
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        set(_scope PUBLIC)
    else()
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        set(_scope PRIVATE)
    endif()
    target_compile_definitions(${name} PRIVATE
        QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER QT_DEPRECATED_WARNINGS ${ARG_DEFINES})
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)

    set(_pch ${VYN_PCH_CORE})
    set(_qt Qt5::Core)
    foreach(_m IN LISTS ARG_QT)
        list(APPEND _qt Qt5::${_m})
    endforeach()
    if(kind STREQUAL "TEST")
        list(APPEND _qt Qt5::Widgets Qt5::Test)
    endif()
    foreach(_m IN LISTS ARG_QT)
        if(_m STREQUAL "Gui" OR _m STREQUAL "Widgets")
            list(APPEND _pch ${VYN_PCH_GUI})
        endif()
        if(_m STREQUAL "Widgets")
            list(APPEND _pch ${VYN_PCH_WIDGETS})
        endif()
        if(_m STREQUAL "Sql")
            list(APPEND _pch ${VYN_PCH_SQL})
        endif()
    endforeach()

    set(_pkgs)
    foreach(_p IN LISTS ARG_PKG)
        _vyn_pkg_target(${_p} _t)
        list(APPEND _pkgs ${_t})
    endforeach()

    target_link_libraries(${name} ${_scope} ${ARG_LINKS} ${_pkgs} ${_qt} Threads::Threads)

    if(kind STREQUAL "TEST")
        target_link_libraries(${name} PRIVATE VYNTestSupport GTest::gtest GTest::gmock)
        list(APPEND _pch <gtest/gtest.h>)
        get_filename_component(_label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            WORKING_DIRECTORY ${VYN_BIN_DIR}
            PROPERTIES
                LABELS ${_label}
                TIMEOUT 300
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox")
    elseif(kind STREQUAL "BENCH")
        target_link_libraries(${name} PRIVATE benchmark::benchmark)
    endif()

    list(REMOVE_DUPLICATES _pch)
    target_precompile_headers(${name} PRIVATE ${_pch})
endfunction()

# Template databases: each data/schema/<Name>.sql becomes bin/dbFile/<Name>.db.
function(vyn_add_template_databases)
    find_program(SQLITE3_PROGRAM sqlite3 REQUIRED)
    file(GLOB _sqls CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/schema/*.sql)
    set(_dbs)
    foreach(_sql IN LISTS _sqls)
        get_filename_component(_base ${_sql} NAME_WE)
        set(_db ${VYN_BIN_DIR}/dbFile/${_base}.db)
        add_custom_command(OUTPUT ${_db}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${VYN_BIN_DIR}/dbFile
            COMMAND ${CMAKE_COMMAND} -E rm -f ${_db} ${_db}.tmp
            COMMAND ${SQLITE3_PROGRAM} -bail ${_db}.tmp ".read ${_sql}"
            COMMAND ${CMAKE_COMMAND} -E rename ${_db}.tmp ${_db}
            DEPENDS ${_sql}
            COMMENT "Making template database ${_base}.db"
            VERBATIM)
        list(APPEND _dbs ${_db})
    endforeach()
    add_custom_target(VYNTemplateDatabases ALL DEPENDS ${_dbs})
endfunction()

# Adds every sub-folder of the calling folder that holds a CMakeLists.txt.
function(vyn_add_subfolders)
    file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(_child IN LISTS _children)
        if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
            add_subdirectory(${_child})
        endif()
    endforeach()
endfunction()
