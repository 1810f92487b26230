use crate::validation::Validate;
use crate::{hook, problems, Bad, Path, Root};
use std::cell::Cell;
use std::marker::PhantomData;
use vorn_derive::Validate;

#[derive(Validate)]
#[vorn(validate_hook = "hook")]
struct Outer {
    z_first: Bad,
    inner_value: Inner<Bad>,
    r#type: Bad,
}

#[derive(Validate)]
#[vorn(validate_hook = "hook")]
struct Inner<T: Validate> {
    _path: T,
    größe_ß: Bad,
}

const OUTER: Outer =
    Outer { z_first: Bad, inner_value: Inner { _path: Bad, größe_ß: Bad }, r#type: Bad };

#[test]
fn visits_the_fields_in_order_and_calls_the_hook_last() {
    let expected = [
        "$.zFirst: bad",
        "$.innerValue.Path: bad",
        "$.innerValue.größeSS: bad",
        "$.innerValue: hook",
        "$.r#type: bad",
        "$: hook",
    ];
    assert_eq!(problems(&OUTER), expected);
}

#[test]
fn builds_a_path_only_when_it_is_asked_for() {
    let (built, mut reports) = (Cell::new(0), 0);
    let path = || {
        built.set(built.get() + 1);
        Path(String::new())
    };
    OUTER.validate(&Root, path, &mut |path: &dyn Fn() -> Path, _| {
        reports += 1;
        if reports == 2 {
            path();
        }
    });
    assert_eq!((reports, built.get()), (6, 1));
}

#[test]
fn repeats_generics_so_that_they_compile() {
    #[derive(Validate)]
    struct Generic<'a, 'b: 'a, #[allow(unused)] T: ?Sized + 'b = str, const N: usize = { 1 << 2 }>
    where
        for<'c> &'c &'c T: Copy,
        [u8; 1 << std::mem::size_of::<Option<Option<bool>>>()]: AsRef<[u8]>,
        fn(&T) -> Vec<Vec<u8>>: Fn(&T) -> Vec<Vec<u8>>,
    {
        marker: PhantomData<&'a &'b T>,
        value: Bad,
    }
    let value: Generic = Generic { marker: PhantomData, value: Bad };
    assert_eq!(problems(&value), ["$.value: bad"]);
}

#[test]
#[rustfmt::skip]
fn reads_a_field_access_whose_dot_ends_a_literal() {
    #[derive(Validate)]
    struct Spaced { marker: PhantomData<[u8; ("ab",).0. len()]>, last: Bad }
    assert_eq!(problems(&Spaced { marker: PhantomData, last: Bad }), ["$.last: bad"]);
}

#[test]
fn calls_a_hook_by_the_name_that_the_compiler_makes_of_it() {
    use crate::hook as prüfe;

    #[derive(Validate)]
    #[vorn(validate_hook = "pru\u{308}fe")]
    struct Unit;
    assert_eq!(problems(&Unit), ["$: hook"]);
}
