// Refused: a folder of code that the table does not know.
#include <vector>
