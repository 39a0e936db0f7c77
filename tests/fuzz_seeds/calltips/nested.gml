move_towards_point(argument0,argument1,min(point_distance(x,y,argument0,argument1),argument2))
