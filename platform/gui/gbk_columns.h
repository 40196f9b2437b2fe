// GbkColumns: the columns a character takes in a report's grid, as many as its bytes in GBK.
#pragma once

// 2 for a character GBK writes in two bytes; 1 for any other, as a character GBK cannot
// represent is written as one "?".
int GbkColumns(char32_t codePoint);
