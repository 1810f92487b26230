//! Structures that `macro_rules!` writes, whose fragments arrive in groups without delimiters.

use crate::{hook, problems, Bad};
use std::marker::PhantomData;
use vorn_derive::Validate;

#[test]
fn loses_no_field_behind_a_fragment() {
    macro_rules! define {
        (#[$meta:meta] $vis:vis $name:ident { $($(#[$doc:meta])* $v:vis $field:ident: $ty:ty),* }) => {
            #[derive(Validate)]
            #[$meta]
            $vis struct $name { $($(#[$doc])* $v $field: $ty),* }
        };
    }
    define!(#[vorn(validate_hook = "hook")] Made {
        a_1: Bad, pub b: crate::Bad, #[doc = "c"] pub(crate) c: PhantomData<dyn Send + Sync>, d: Bad
    });
    let made = Made { a_1: Bad, b: Bad, c: PhantomData, d: Bad };
    assert_eq!(problems(&made), ["$.a1: bad", "$.b: bad", "$.d: bad", "$: hook"]);
}

#[test]
fn writes_fragments_back_in_bounds_and_predicates() {
    struct Width<const N: usize>;

    macro_rules! define {
        ($a:lifetime, $bound:path, $ty:ty, $size:expr, $block:block, $hook:literal) => {
            #[derive(Validate)]
            #[vorn(validate_hook = $hook)]
            struct Made<$a, T: $bound + $crate::validation::Validate + $a>
            where
                $ty: Default,
                Option<$ty>: Clone,
                [u8; $size]: Copy,
                Width<$block>: Send,
            {
                marker: PhantomData<(&$a Width<$block>, $ty)>,
                value: T,
            }
        };
    }
    define!('a, std::marker::Send, Vec<Vec<u8>>, 1 << 2, { 8 >> 1 }, "hook");
    assert_eq!(problems(&Made { marker: PhantomData, value: Bad }), ["$.value: bad", "$: hook"]);
}

#[test]
fn reads_a_whole_item_that_was_handed_on() {
    macro_rules! derive {
        ($item:item) => {
            #[derive(Validate)]
            $item
        };
    }
    macro_rules! hand_on {
        ($ty:ty; $($path:tt)*) => {
            derive!(struct Made { wrapped: PhantomData<$ty>, value:$($path)*, last: $ty });
        };
    }
    hand_on!(Bad; ::std::marker::PhantomData<u8>);
    let made = Made { wrapped: PhantomData, value: PhantomData, last: Bad };
    assert_eq!(problems(&made), ["$.last: bad"]);
}
