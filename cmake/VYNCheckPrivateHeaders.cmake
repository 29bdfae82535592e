# Compiles, as a target linking LIBRARY does, a source with one of the library's
# public headers and then one that also includes a private header; the first
# must compile, the second must fail because the private header is not found.
#
#   cmake -DLIBRARY=<name> -DCOMPILER=<c++> -DFLAGS=<response file> -DOPTIONS=<options>
#         -DPUBLIC_HEADER=<file name> -DPRIVATE_HEADERS=<file names> -DWORK=<folder>
#         -P VYNCheckPrivateHeaders.cmake

file(MAKE_DIRECTORY ${WORK})
separate_arguments(_options UNIX_COMMAND "${OPTIONS}")

function(_compile source out_result out_errors)
    execute_process(COMMAND ${COMPILER} @${FLAGS} ${_options} -fsyntax-only ${source}
        RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _errors)
    set(${out_result} ${_result} PARENT_SCOPE)
    set(${out_errors} "${_output}${_errors}" PARENT_SCOPE)
endfunction()

file(WRITE ${WORK}/public.cpp "#include \"${PUBLIC_HEADER}\"\n")
_compile(${WORK}/public.cpp _result _errors)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "A target linking ${LIBRARY} cannot compile its public header ${PUBLIC_HEADER}:\n${_errors}")
endif()

foreach(_header IN LISTS PRIVATE_HEADERS)
    string(MAKE_C_IDENTIFIER "${_header}" _id)
    set(_probe ${WORK}/${_id}.cpp)
    file(WRITE ${_probe} "#include \"${PUBLIC_HEADER}\"\n#include \"${_header}\"\n")
    _compile(${_probe} _result _errors)
    string(FIND "${_errors}" "${_header}: No such file or directory" _gcc)
    string(FIND "${_errors}" "'${_header}' file not found" _clang)
    if(_result EQUAL 0 OR (_gcc EQUAL -1 AND _clang EQUAL -1))
        message(FATAL_ERROR "A target linking ${LIBRARY} can include its private header ${_header}:\n${_errors}")
    endif()
    message(STATUS "${LIBRARY}: ${_header} is out of reach")
endforeach()
