5scr_move(1, obj_hero);
obj_hero = 2;
MAX_HP += 1;
net_send(1);
net_any(1,2,3);
scr_nothing();
spr_hero();
#define scr_local
scr_local(argument0);
