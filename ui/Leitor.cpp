#include "ui/Leitor.h"

TLeitor& Leitor() {
    static TLeitor leitor;
    return leitor;
}
