1#define first
a = (
#define second script
first()
b = 1 /* open
#define thirdc = 2