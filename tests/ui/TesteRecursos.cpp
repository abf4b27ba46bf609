// The window's icon is compiled into the program without its files' times: the same sources then
// give the same program, byte for byte, however long ago each file was checked out.
#include <QDateTime>
#include <QResource>
#include <QString>
#include <gtest/gtest.h>

TEST(Recursos, OIconeEstaNoProgramaSemAHoraDosArquivos) {
    for (const char* nome : {":/kopla/kopla-32.png", ":/kopla/kopla.svg"}) {
        const QResource recurso(QString::fromLatin1(nome));
        ASSERT_TRUE(recurso.isValid()) << nome;
        EXPECT_GT(recurso.uncompressedSize(), 0) << nome;
        EXPECT_FALSE(recurso.lastModified().isValid())
            << nome << " carries its file's time "
            << recurso.lastModified().toString(Qt::ISODate).toStdString();
    }
}
