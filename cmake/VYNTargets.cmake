# One call adds a library, a plug-in, a program, a test or a benchmark:
#
#   vyn_add_target(<LIBRARY|PLUGIN|PROGRAM|TEST|BENCH> <name>
#       [SOURCES <files>...]        default: every source file under the calling folder
#       [LINKS <targets>...]        suite targets and imported libraries (public for libraries);
#                                   cmake/VYNLinks.cmake says which suite targets <name> may link
#       [PUBLIC_DIRS <folders>...]  library sub-folders whose headers other targets include
#       [PRIVATE_DIRS <folders>...] library sub-folders that only the library sees
#       [TOPIC_DIRS <folders>...]   private library sub-folders that only their own sources
#                                   see, and the folders that name them in vyn_folder_sees
#       [INTERNALS <libraries>...]  tests and benchmarks: also see these libraries' private folders
#       [QT <modules>...]           Qt 5 modules beyond Core, e.g. Widgets Sql
#       [PKG <modules>...]          pkg-config modules, e.g. quazip log4cplus
#       [DEFINES <defs>...])
#
# A LIBRARY gets <NAME>_LIBRARY defined so that its export macro header exports.
# Its own folder is public (the export macro header lives there); every header of
# a sub-folder must sit in a folder named by PUBLIC_DIRS, PRIVATE_DIRS or
# TOPIC_DIRS. A topic folder is on no include path of the library: its own
# sources find its headers beside them, others through vyn_folder_sees. Each
# library also gets <name>HeaderCheck, built with everything, which compiles
# every public header on its own as a caller sees it.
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

# Definitions and warnings of every target, and of the header checks that compile as a caller would.
set(VYN_DEFINES QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER QT_DEPRECATED_WARNINGS)
set(VYN_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Targets under tests/ and bench/ (test programs, benchmarks and their helpers) are not shipped.
function(_vyn_is_test_side out)
    set(_result FALSE)
    foreach(_top tests bench)
        set(_prefix ${PROJECT_SOURCE_DIR}/${_top})
        cmake_path(IS_PREFIX _prefix "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE _inside)
        if(_inside)
            set(_result TRUE)
        endif()
    endforeach()
    set(${out} ${_result} PARENT_SCOPE)
endfunction()

# A shipped target may link only the suite targets that cmake/VYNLinks.cmake lists for it.
function(_vyn_check_links kind name)
    get_property(_suite GLOBAL PROPERTY VYN_LINK_TABLE)
    if(NOT name IN_LIST _suite)
        if(kind STREQUAL "LIBRARY" OR kind STREQUAL "PLUGIN")
            message(FATAL_ERROR "vyn_add_target: ${name} is not in the link table; "
                "add a vyn_deliverable(${name} ...) line to cmake/VYNLinks.cmake")
        endif()
        set(_allowed)
    else()
        get_property(_allowed GLOBAL PROPERTY VYN_LINKS_${name})
    endif()
    foreach(_link IN LISTS ARGN)
        if(_link IN_LIST _suite AND NOT _link IN_LIST _allowed)
            message(FATAL_ERROR "vyn_add_target: ${name} may not link ${_link}; "
                "the link table (cmake/VYNLinks.cmake) does not list it for ${name}")
        endif()
    endforeach()
endfunction()

# Sorts a library's headers into public and private ones by their folder; a
# header in an unlabelled sub-folder is refused.
function(_vyn_sort_headers name public_dirs private_dirs out_public out_private)
    set(_public)
    set(_private)
    foreach(_file IN LISTS ARGN)
        if(NOT _file MATCHES "\\.h$")
            continue()
        endif()
        get_filename_component(_file ${_file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        get_filename_component(_dir ${_file} DIRECTORY)
        if(_dir IN_LIST public_dirs)
            list(APPEND _public ${_file})
        elseif(_dir IN_LIST private_dirs)
            list(APPEND _private ${_file})
        else()
            message(FATAL_ERROR "vyn_add_target: ${_file} of ${name} lies in a folder that is "
                "neither in PUBLIC_DIRS nor in PRIVATE_DIRS")
        endif()
    endforeach()
    set(${out_public} ${_public} PARENT_SCOPE)
    set(${out_private} ${_private} PARENT_SCOPE)
endfunction()

# <name>HeaderCheck: one source per public header that includes only that header,
# compiled with what a target linking the library gets and nothing else.
function(_vyn_add_header_check name)
    set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}HeaderCheck)
    set(_sources)
    foreach(_header IN LISTS ARGN)
        get_filename_component(_file ${_header} NAME)
        string(MAKE_C_IDENTIFIER "${_file}" _id)
        file(CONFIGURE OUTPUT ${_dir}/${_id}.cpp CONTENT "#include \"${_file}\"\n")
        list(APPEND _sources ${_dir}/${_id}.cpp)
    endforeach()
    add_library(${name}HeaderCheck OBJECT ${_sources})
    target_link_libraries(${name}HeaderCheck PRIVATE ${name})
    target_compile_definitions(${name}HeaderCheck PRIVATE ${VYN_DEFINES})
    # No precompiled headers here: they would hide a missing include.
    target_compile_options(${name}HeaderCheck PRIVATE ${VYN_WARNINGS} -O0 -g0)
endfunction()

function(vyn_add_target kind name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;QT;PKG;DEFINES;PUBLIC_DIRS;PRIVATE_DIRS;TOPIC_DIRS;INTERNALS" ${ARGN})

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

    set(_is_library FALSE)
    if(kind STREQUAL "LIBRARY" OR kind STREQUAL "PLUGIN")
        set(_is_library TRUE)
    endif()
    _vyn_is_test_side(_test_side)
    if(NOT _is_library AND (ARG_PUBLIC_DIRS OR ARG_PRIVATE_DIRS OR ARG_TOPIC_DIRS))
        message(FATAL_ERROR "vyn_add_target: PUBLIC_DIRS, PRIVATE_DIRS and TOPIC_DIRS are for libraries, not ${name}")
    endif()
    if(ARG_INTERNALS AND NOT (kind STREQUAL "TEST" OR kind STREQUAL "BENCH"))
        message(FATAL_ERROR "vyn_add_target: only tests and benchmarks see a library's internals, not ${name}")
    endif()
    if(NOT _test_side AND (_is_library OR kind STREQUAL "PROGRAM"))
        _vyn_check_links(${kind} ${name} ${ARG_LINKS})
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
    if(_is_library)
        string(TOUPPER "${name}" _upper)
        target_compile_definitions(${name} PRIVATE ${_upper}_LIBRARY)
        set(_public_dirs ${CMAKE_CURRENT_SOURCE_DIR})
        foreach(_folder IN LISTS ARG_PUBLIC_DIRS)
            list(APPEND _public_dirs ${CMAKE_CURRENT_SOURCE_DIR}/${_folder})
        endforeach()
        set(_private_dirs)
        foreach(_folder IN LISTS ARG_PRIVATE_DIRS)
            list(APPEND _private_dirs ${CMAKE_CURRENT_SOURCE_DIR}/${_folder})
        endforeach()
        set(_topic_dirs)
        foreach(_folder IN LISTS ARG_TOPIC_DIRS)
            list(APPEND _topic_dirs ${CMAKE_CURRENT_SOURCE_DIR}/${_folder})
        endforeach()
        set(_hidden_dirs ${_private_dirs} ${_topic_dirs})
        _vyn_sort_headers(${name} "${_public_dirs}" "${_hidden_dirs}" _public_headers _private_headers
            ${ARG_SOURCES})
        target_include_directories(${name} PUBLIC ${_public_dirs})
        if(_private_dirs)
            target_include_directories(${name} PRIVATE ${_private_dirs})
        endif()
        set_target_properties(${name} PROPERTIES
            VYN_PUBLIC_DIRS "${_public_dirs}"
            VYN_PRIVATE_DIRS "${_hidden_dirs}"
            VYN_TOPIC_DIRS "${_topic_dirs}"
            VYN_PUBLIC_HEADERS "${_public_headers}"
            VYN_PRIVATE_HEADERS "${_private_headers}")
        set(_scope PUBLIC)
    else()
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        set(_scope PRIVATE)
    endif()
    foreach(_library IN LISTS ARG_INTERNALS)
        get_target_property(_internals ${_library} VYN_PRIVATE_DIRS)
        if(NOT _internals)
            message(FATAL_ERROR "vyn_add_target: ${_library}, named in INTERNALS of ${name}, has no private folders")
        endif()
        target_include_directories(${name} PRIVATE ${_internals})
    endforeach()
    target_compile_definitions(${name} PRIVATE ${VYN_DEFINES} ${ARG_DEFINES})
    target_compile_options(${name} PRIVATE ${VYN_WARNINGS})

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
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                # A second variable in ENVIRONMENT would be split off by the test discovery.
                ENVIRONMENT_MODIFICATION "QTWEBENGINE_CHROMIUM_FLAGS=set:--no-sandbox")
    elseif(kind STREQUAL "BENCH")
        target_link_libraries(${name} PRIVATE benchmark::benchmark)
    endif()

    list(REMOVE_DUPLICATES _pch)
    target_precompile_headers(${name} PRIVATE ${_pch})

    if(_is_library AND NOT _test_side)
        set_property(GLOBAL APPEND PROPERTY VYN_LIBRARIES ${name})
        if(_public_headers)
            _vyn_add_header_check(${name} ${_public_headers})
        endif()
    endif()
endfunction()

# vyn_folder_sees(<library> <folder> <topic folders>...): the sources of one
# folder of a library also see these topic folders of it.
function(vyn_folder_sees library folder)
    get_target_property(_root ${library} SOURCE_DIR)
    get_target_property(_topics ${library} VYN_TOPIC_DIRS)
    set(_seen)
    foreach(_topic IN LISTS ARGN)
        if(NOT "${_root}/${_topic}" IN_LIST _topics)
            message(FATAL_ERROR "vyn_folder_sees: ${_topic} is not a topic folder of ${library}")
        endif()
        list(APPEND _seen ${_root}/${_topic})
    endforeach()
    get_target_property(_sources ${library} SOURCES)
    set(_mine)
    foreach(_source IN LISTS _sources)
        get_filename_component(_source ${_source} ABSOLUTE BASE_DIR ${_root})
        get_filename_component(_dir ${_source} DIRECTORY)
        if(_dir STREQUAL "${_root}/${folder}" AND _source MATCHES "\\.(cpp|c)$")
            list(APPEND _mine ${_source})
        endif()
    endforeach()
    if(NOT _mine)
        message(FATAL_ERROR "vyn_folder_sees: ${library} has no sources in ${folder}")
    endif()
    set_property(SOURCE ${_mine} TARGET_DIRECTORY ${library} APPEND PROPERTY INCLUDE_DIRECTORIES ${_seen})
endfunction()

# One test per library with private folders: a target linking the library
# includes one header of each private folder and must not find it.
function(vyn_add_private_header_tests)
    get_property(_libraries GLOBAL PROPERTY VYN_LIBRARIES)
    foreach(_library IN LISTS _libraries)
        get_target_property(_private ${_library} VYN_PRIVATE_HEADERS)
        get_target_property(_public ${_library} VYN_PUBLIC_HEADERS)
        if(NOT _private OR NOT TARGET ${_library}HeaderCheck)
            continue()
        endif()
        list(SORT _private)
        set(_probes)
        set(_seen)
        foreach(_header IN LISTS _private)
            get_filename_component(_dir ${_header} DIRECTORY)
            if(NOT _dir IN_LIST _seen)
                list(APPEND _seen ${_dir})
                get_filename_component(_name ${_header} NAME)
                list(APPEND _probes ${_name})
            endif()
        endforeach()
        # The control include: a public header other than the export macro header when there is one.
        list(SORT _public)
        set(_control)
        foreach(_header IN LISTS _public)
            get_filename_component(_name ${_header} NAME)
            if(NOT _control OR (_control MATCHES "_global\\.h$" AND NOT _name MATCHES "_global\\.h$"))
                set(_control ${_name})
            endif()
        endforeach()
        set(_check ${_library}HeaderCheck)
        set(_defines $<TARGET_PROPERTY:${_check},COMPILE_DEFINITIONS>)
        set(_flags ${CMAKE_BINARY_DIR}/privateheaders/${_library}.rsp)
        file(GENERATE OUTPUT ${_flags} CONTENT
            "-I$<JOIN:$<TARGET_PROPERTY:${_check},INCLUDE_DIRECTORIES>,\n-I>\n$<$<BOOL:${_defines}>:-D$<JOIN:${_defines},\n-D>>\n")
        add_test(NAME ${_library}.PrivateHeadersAreHidden
            COMMAND ${CMAKE_COMMAND}
                -DLIBRARY=${_library}
                -DCOMPILER=${CMAKE_CXX_COMPILER}
                -DFLAGS=${_flags}
                "-DOPTIONS=${CMAKE_CXX17_STANDARD_COMPILE_OPTION} ${CMAKE_CXX_COMPILE_OPTIONS_PIC}"
                -DPUBLIC_HEADER=${_control}
                "-DPRIVATE_HEADERS=${_probes}"
                -DWORK=${CMAKE_BINARY_DIR}/privateheaders/${_library}
                -P ${PROJECT_SOURCE_DIR}/cmake/VYNCheckPrivateHeaders.cmake)
        set_tests_properties(${_library}.PrivateHeadersAreHidden PROPERTIES LABELS privateheaders)
    endforeach()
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
