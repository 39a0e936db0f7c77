return string_copy(argument0,1,string_pos(".",argument0)-1)
