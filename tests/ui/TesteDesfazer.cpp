// Clear empties the fields' undo history: Ctrl+Z after it brings nothing back, and a long session
// of launches with long pasted texts does not make the process grow.
#include <QClipboard>
#include <cstddef>
#if !defined(_WIN32)
#include <malloc.h>
#endif

#include "Janela.h"

#if defined(__SANITIZE_ADDRESS__)
// The AddressSanitizer's own count of the heap (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes that the heap holds now.
std::size_t MemoriaEmUso() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    return 0;
#else
    // Small blocks, and the large ones malloc maps one by one.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST_F(JanelaTeste, DepoisDeLimparCtrlZNaoTrazNadaDeVolta) {
    Lanca(QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("50"));
    ASSERT_TRUE(Bloqueada());
    QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    ASSERT_TRUE(Aberta());
    struct Caso {
        QWidget* campo;
        QLineEdit* editor;
        const char* texto; // after Clear and after Ctrl+Z
    };
    const Caso casos[] = {{controles.EditAngulo, controles.EditAngulo, ""},
                          {controles.EditVelocidade, controles.EditVelocidade, ""},
                          {controles.EditGravidade, controles.EditGravidade->Editor(), "50"}};
    for (const Caso& caso : casos) {
        EXPECT_FALSE(caso.editor->isUndoAvailable()) << caso.campo->objectName().toStdString();
        caso.campo->setFocus();
        QTest::keyClick(caso.campo, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(caso.editor->text(), QString::fromUtf8(caso.texto))
            << caso.campo->objectName().toStdString();
    }
}

TEST_F(JanelaTeste, LancamentosComColagensLongasNaoFazemOProcessoCrescer) {
#if defined(_WIN32)
    GTEST_SKIP() << "the heap is counted by glibc's mallinfo2, which Windows lacks; the undo "
                    "history emptied by Clear is Qt's, the same code as on Linux";
#endif
    // 45 and 39 998 blanks: the conversion skips them, so every launch is accepted.
    const QString colado = QStringLiteral("45") + QString(39998, u' ');
    const auto lancaELimpa = [&] {
        QGuiApplication::clipboard()->setText(colado);
        controles.EditAngulo->setFocus();
        QTest::keyClick(controles.EditAngulo, Qt::Key_V, Qt::ControlModifier);
        controles.EditVelocidade->setText(QStringLiteral("20"));
        QTest::mouseClick(controles.BGrafico, Qt::LeftButton);
        ASSERT_TRUE(Bloqueada());
        QTest::mouseClick(controles.BLimpar, Qt::LeftButton);
    };
    for (int i = 0; i < 5; ++i)
        lancaELimpa();
    const std::size_t antes = MemoriaEmUso();
    // Each kept paste would hold about 0,8 MB of history: 100 of them, 80 MB.
    for (int i = 0; i < 100; ++i)
        lancaELimpa();
    const std::size_t depois = MemoriaEmUso();
    EXPECT_LT(depois, antes + (4u << 20)) << "grew by " << (depois - antes) / 1024 << " KiB";
    EXPECT_TRUE(caixas.empty());
}

} // namespace
