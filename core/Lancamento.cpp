#include "core/Lancamento.h"

TLancamento Lancamento;
