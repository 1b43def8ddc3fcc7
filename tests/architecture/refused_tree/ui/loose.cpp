// Refused: code of a divided folder outside its sub-folders.
#include <vector>
