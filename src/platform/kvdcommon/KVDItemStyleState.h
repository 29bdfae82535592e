#pragma once

// What a style object is asked with besides the role.
struct KVDItemStyleState
{
    bool selected = false;
    bool editable = false;
    int state = 0;
};
