with (argument[__i]) if (instance_place(x,y,other.id)) ds_list_add(__list,
