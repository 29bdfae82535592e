# The header of table and field name constants, "vynschemanames.h", made at build time
# from the template databases that vyn_add_template_databases() builds in the same folder:
#
#   namespace vyntable { QString BillItem(); ... }
#   namespace vynfield { namespace BillItem { QString Qty(); ... } ... }
#
# Targets link the interface library VYNSchemaNames to include it; its property
# VYN_SCHEMA_NAMES_HEADER holds the header's path.
function(vyn_add_schema_names)
    vyn_add_target(PROGRAM vynschemanames SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/vynschemanames.cpp PKG sqlite3)
    set_target_properties(vynschemanames PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

    file(GLOB _sqls CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/schema/*.sql)
    set(_dbs)
    foreach(_sql IN LISTS _sqls)
        get_filename_component(_base ${_sql} NAME_WE)
        # The local back end's server database is read by that library alone,
        # through names it takes from the database itself.
        if(_base STREQUAL "VYNServerDB")
            continue()
        endif()
        list(APPEND _dbs ${VYN_BIN_DIR}/dbFile/${_base}.db)
    endforeach()

    set(_dir ${CMAKE_CURRENT_BINARY_DIR}/schemanames)
    set(_header ${_dir}/vynschemanames.h)
    add_custom_command(OUTPUT ${_header}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
        COMMAND vynschemanames ${_header} ${_dbs}
        DEPENDS vynschemanames ${_dbs}
        COMMENT "Writing the table and field names of the template databases"
        VERBATIM)
    add_custom_target(VYNSchemaNamesHeader DEPENDS ${_header})

    add_library(VYNSchemaNames INTERFACE)
    target_include_directories(VYNSchemaNames INTERFACE ${_dir})
    add_dependencies(VYNSchemaNames VYNSchemaNamesHeader)
    set_target_properties(VYNSchemaNames PROPERTIES VYN_SCHEMA_NAMES_HEADER ${_header})
endfunction()
