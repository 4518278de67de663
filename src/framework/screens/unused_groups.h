// The four input groups of the framework, containers without code of their own that no screen
// places: `dbgetkey`, `db3getkey`, `dbfgetkey` and `dbwgetkey`. Their members carry the names a form
// reaches them by (Stextbox1, Slabel1, Bgetkey1, Scmdbtn1 ...), each of its framework class:
// `STextBox`, `BGetKey`, `SLabel`, `SCmdBtn`.
#pragma once
#include <QFrame>

namespace deruriro::framework {

// Two `stextbox` inputs, each under a `slabel` caption "說明"; no border.
class DbGetKey : public QFrame {
    Q_OBJECT
public:
    explicit DbGetKey(QWidget* parent = nullptr);
};

// Three `stextbox` inputs with three `slabel` captions "說明", in a border.
class Db3GetKey : public QFrame {
    Q_OBJECT
public:
    explicit Db3GetKey(QWidget* parent = nullptr);
};

// Two `slabel` captions "說明" with two `bgetkey` lookup text boxes; no border.
class DbfGetKey : public QFrame {
    Q_OBJECT
public:
    explicit DbfGetKey(QWidget* parent = nullptr);
};

// One `slabel` with the class caption "欄位說明", seven `stextbox` inputs (the third hidden) and four
// `scmdbtn` buttons without caption; no border.
class DbwGetKey : public QFrame {
    Q_OBJECT
public:
    explicit DbwGetKey(QWidget* parent = nullptr);
};

} // namespace deruriro::framework
