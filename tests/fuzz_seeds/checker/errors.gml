0if a begin
  b = (1 + 2
  c = d[1, 2, 3]
  e = 1 + * 2
end
}
var f = 1
do g += 1
h + 1
until i
draw_sprite(spr, 0, x) abs(1, 2) draw_sprit(1, 2, 3, 4)
fps = 30 c_red = 1
f(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)
j = "unclosed
